#include "game/actors/TouchPad.h"

// Bodies to follow with the stick.

void TouchPad::SetActiveAnalog(bool active) { _activeAnalog = active; }

glm::vec3 TouchPad::velocityDirection() const { return glm::vec3(0.0f); }

float TouchPad::_analogRadius() const { return 0.0f; }

void TouchPad::SetAnalogPosition(hush::PointerEventData&, bool) {}

void TouchPad::Awake() { instance = this; }

void TouchPad::Start() {}

void TouchPad::LateUpdate() { deltaVelocity = glm::vec2(0.0f); }

void TouchPad::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TouchPad::OnPointerDown(hush::PointerEventData&) {}

void TouchPad::OnDrag(hush::PointerEventData&) {}

void TouchPad::OnPointerUp(hush::PointerEventData&) {}
