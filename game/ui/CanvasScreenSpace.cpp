#include "game/ui/CanvasScreenSpace.h"

#include "game/core/Root.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIManager.h"

void CanvasScreenSpace::Awake() { instance = this; }

void CanvasScreenSpace::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CanvasScreenSpace::Close() {
  if (instance) instance->gameObject()->SetActive(false);
}

void CanvasScreenSpace::Open() {
  if (!instance || !Root::initDone) return;
  if (UIManager* ui = Root::UIManager()) {
    for (const hush::Ref<PanelUI>& panel : ui->allPanels()) {
      if (panel && panel->isOpen()) return;
    }
  }
  instance->gameObject()->SetActive(true);
}
