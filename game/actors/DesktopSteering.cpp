/*
 * Polls the held input on each call, keeping no state between calls, and yields one steering
 * vector at most 1 long.
 */
#include "game/actors/DesktopSteering.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Input.h"

namespace {

using hush::GamepadButton;
using hush::Input;

bool Held(int key1, int key2) {
  return Input::GetKey(key1) || Input::GetKey(key2);
}

}  // namespace

glm::vec2 DesktopSteering::KeyDirection() {
  glm::vec2 d{0.0f};
  if (Held(hush::Key::Right, 'd') || Input::GetGamepadButton(GamepadButton::DpadRight)) d.x += 1.0f;
  if (Held(hush::Key::Left, 'a') || Input::GetGamepadButton(GamepadButton::DpadLeft)) d.x -= 1.0f;
  if (Held(hush::Key::Up, 'w') || Input::GetGamepadButton(GamepadButton::DpadUp)) d.y += 1.0f;
  if (Held(hush::Key::Down, 's') || Input::GetGamepadButton(GamepadButton::DpadDown)) d.y -= 1.0f;
  // Opposite keys cancel; a diagonal is as fast as a straight line.
  float length = glm::length(d);
  // With no keys, or only cancelled ones, dividing would be zero by zero; right plus up, (1, 1),
  // becomes about (0.71, 0.71).
  return length > 0.0f ? d / length : glm::vec2(0.0f);
}

glm::vec2 DesktopSteering::StickDirection() {
  glm::vec2 raw = Input::GetGamepadStick(hush::GamepadStick::Left);
  float length = glm::length(raw);
  if (length <= kStickDeadZone) return glm::vec2(0.0f);
  // A deflection of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; the cap holds diagonal readings longer than
  // 1 to length 1.
  float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
  return raw / length * scaled;
}

glm::vec2 DesktopSteering::Direction() {
  glm::vec2 keys = KeyDirection();
  // Held keys that cancel out count as none here, so the stick steers.
  return keys != glm::vec2(0.0f) ? keys : StickDirection();
}
