#include "game/ui/CanvasScreenSpace.h"

#include "game/core/Root.h"

void CanvasScreenSpace::Awake() { instance = this; }

void CanvasScreenSpace::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CanvasScreenSpace::Close() {
  if (instance) instance->gameObject()->SetActive(false);
}

void CanvasScreenSpace::Open() {
  if (!instance || !Root::initDone) return;
  instance->gameObject()->SetActive(true);
}
