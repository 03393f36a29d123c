#pragma once
#include "engine/core/Component.h"

namespace hush {

/// Clips everything below its object to its RectTransform's rectangle, on screen and for the
/// pointer (the viewport of a scroll view). Clipping is axis-aligned on the screen: a rotated
/// mask clips to its screen bounds.
class RectMask : public Component {};

}  // namespace hush
