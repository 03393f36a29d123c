#include "game/props/CanvasScreenSpace.h"

// Bodies to follow with the HUD. (Open needs UIManager.allPanels, which the UI manager does not
// offer yet.)

void CanvasScreenSpace::Awake() { instance = this; }

void CanvasScreenSpace::OnDestroy() {
  // Another layer's Awake may already have replaced the pointer, which must then survive this
  // one's end.
  if (instance == this) instance = nullptr;
}

void CanvasScreenSpace::Close() {}

void CanvasScreenSpace::Open() {}
