#pragma once
#include <glm/vec2.hpp>

namespace hush {
class Transform;
struct PointerEventData;
}  // namespace hush

/// The pointer of a drag as a local point of a device's parent rectangle, through the camera
/// of the UI canvas; false when it cannot be mapped (no parent rectangle).
bool DragPointInParent(const hush::Transform& device, const hush::PointerEventData& data, glm::vec2* local);
