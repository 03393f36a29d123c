#include "game/actors/TouchPad.h"

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/actors/DesktopSteering.h"

namespace {

// Below this length the knob counts as on the ring's centre when it is clamped (no direction to
// clamp along).
constexpr float kClampEpsilon = 0.00001f;

glm::vec2 Local(const hush::Ref<hush::RectTransform>& r) {
  return r ? glm::vec2(r->transform().localPosition) : glm::vec2(0.0f);
}

void PlaceAt(const hush::Ref<hush::RectTransform>& r, glm::vec2 p) {
  if (r) r->transform().localPosition = glm::vec3(p, 0.0f);
}

void Show(const hush::Ref<hush::RectTransform>& r, bool shown) {
  if (r) r->gameObject()->SetActive(shown);
}

}  // namespace

void TouchPad::SetActiveAnalog(bool active) {
  _activeAnalog = active;
  Show(analogBackground, active);
  Show(analogCenter, active);
}

glm::vec3 TouchPad::velocityDirection() const {
  // A stick taken off the screen (the tutorial's introduction, a panel over the level) steers
  // nothing, by any means.
  if (!isActiveAndEnabled()) return glm::vec3(0.0f);
  // A finger on the pad wins; otherwise the keys or a game controller steer the same way.
  if (touchPointer_ < 0) return glm::vec3(DesktopSteering::Direction(), 0.0f);
  float radius = _analogRadius();
  if (radius <= 0.0f) return glm::vec3(0.0f);
  glm::vec2 d = (Local(analogCenter) - Local(analogBackground)) / radius;
  return glm::vec3(d, 0.0f);
}

float TouchPad::_analogRadius() const {
  return analogBackground ? analogBackground->rect().size.x * 0.5f : 0.0f;
}

void TouchPad::SetAnalogPosition(hush::PointerEventData& data, bool defaultPosition) {
  glm::vec2 point{0.0f};
  if (!rect || !hush::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   rect.Get(), data.position, hush::Camera::main(), &point)) {
    return;
  }
  if (defaultPosition) {
    // The stick appears where the finger lands and collapses when it lifts.
    PlaceAt(analogBackground, point);
    PlaceAt(analogCenter, point);
    deltaVelocity = glm::vec2(0.0f);
    return;
  }
  deltaVelocity = data.delta;
  PlaceAt(analogCenter, point);
  // The ring stays put; a finger beyond it drags the knob along the ring's edge.
  glm::vec2 ring = Local(analogBackground);
  glm::vec2 v = ring - point;
  float b = glm::length(v);
  float radius = _analogRadius();
  if (b > radius) {
    glm::vec2 direction = b > kClampEpsilon ? v / b : glm::vec2(0.0f);
    PlaceAt(analogCenter, ring - direction * radius);
  }
}

void TouchPad::Awake() {
  rect = gameObject()->GetComponent<hush::RectTransform>();
  PlaceAt(analogBackground, Local(analogCenter));
  deltaVelocity = glm::vec2(0.0f);
}

void TouchPad::Start() {
  SetActiveAnalog(false);
}

void TouchPad::LateUpdate() {
  deltaVelocity = glm::vec2(0.0f);
}

void TouchPad::OnDisable() {
  // A pad switched off mid-gesture (a panel hid the screen layer) never hears that finger's
  // release; it must not keep steering.
  if (touchPointer_ >= 0) {
    touchPointer_ = -1;
    PlaceAt(analogCenter, Local(analogBackground));
    SetActiveAnalog(false);
  }
}

void TouchPad::OnInitializePotentialDrag(hush::PointerEventData& data) {
  // The knob follows every movement of the finger, from the first pixel.
  data.useDragThreshold = false;
}

void TouchPad::OnPointerDown(hush::PointerEventData& data) {
  // One finger owns the stick; a second one landing on the pad (a thumb resting while the other
  // reaches for a button) neither moves nor releases it.
  if (touchPointer_ >= 0 && touchPointer_ != data.pointerId) return;
  touchPointer_ = data.pointerId;
  SetActiveAnalog(true);
  SetAnalogPosition(data, true);
}

void TouchPad::OnDrag(hush::PointerEventData& data) {
  if (data.pointerId != touchPointer_) return;
  SetAnalogPosition(data, false);
}

void TouchPad::OnPointerUp(hush::PointerEventData& data) {
  if (data.pointerId != touchPointer_) return;
  touchPointer_ = -1;
  SetActiveAnalog(false);
  SetAnalogPosition(data, true);
}
