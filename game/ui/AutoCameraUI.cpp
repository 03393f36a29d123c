/*
 * Points the UI manager's canvas at the Camera on this object, once at Start and only if Root is
 * set up.
 */
#include "game/ui/AutoCameraUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/Root.h"
#include "game/ui/UIManager.h"

void AutoCameraUI::Start() {
  if (!Root::initDone) return;
  UIManager* ui = Root::UIManager();
  hush::Canvas* canvas = ui ? ui->UICanvas() : nullptr;
  if (canvas) canvas->SetWorldCamera(gameObject()->GetComponent<hush::Camera>());
}
