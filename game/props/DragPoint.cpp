/*
 * Maps a drag's screen position into the parent rectangle's coordinates, so that a device can
 * place itself under the pointer.
 */
#include "game/props/DragPoint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/Root.h"
#include "game/ui/UIManager.h"

bool DragPointInParent(const hush::Transform& device, const hush::PointerEventData& data, glm::vec2* local) {
  hush::Transform* parent = device.parent();
  auto* rect = parent ? parent->gameObject()->GetComponent<hush::RectTransform>() : nullptr;
  if (!rect) return false;
  hush::Camera* camera = nullptr;
  // Without a UI manager or canvas the camera stays null and the mapping is still tried.
  if (auto* ui = Root::UIManager(); ui && ui->UICanvas()) camera = ui->UICanvas()->eventCamera();
  return hush::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, data.position, camera, local);
}
