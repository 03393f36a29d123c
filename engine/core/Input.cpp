/*
 * Holds the pointer, key, text, hover and gamepad state that game code polls, all in one shared
 * InputState. The Push functions pass each accepted event to the recorder, then update what is
 * held and the edges of this frame. BeginFrame drops the edges but keeps what is held, so it has
 * to run before the frame's events are pushed; afterwards it would wipe them unseen.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace hush {
namespace {
struct PadState {
  int id = 0;
  std::array<bool, kGamepadButtonCount> held{};
  std::array<float, kGamepadAxisCount> axes{};
};
struct InputState {
  std::vector<PointerEvent> events;
  // -1 while no pointer is primary, which lets the next Down claim the role.
  int primaryId = -1;
  bool down = false, pressed = false, released = false;
  glm::vec2 position{0.0f};
  std::vector<int> held, pressedKeys, releasedKeys;
  std::string typed;
  bool hovering = false;
  glm::vec2 hover{0.0f};
  std::vector<PadState> pads;
  std::vector<int> padPressed, padReleased;  // GamepadButton values, this frame
};
InputState& S() {
  static InputState state;
  return state;
}
// Kept outside InputState, so Reset, which replaces the whole state, leaves the recorder in place.
std::function<void(const InputRecord&)>& Recorder() {
  static std::function<void(const InputRecord&)> recorder;
  return recorder;
}
// The text in a record is a view of the caller's buffer, so a recorder that keeps it beyond the
// call must copy it.
void Tell(const InputRecord& record) {
  if (Recorder()) Recorder()(record);
}
bool Has(const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); }

PadState* FindPad(int id) {
  for (PadState& p : S().pads) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// The reference points into the pads vector and is good only until a pad is added or removed.
PadState& PadOrConnect(int id) {
  if (PadState* p = FindPad(id)) return *p;
  S().pads.push_back({.id = id});
  return S().pads.back();
}

// These checks guard the array indexing below against integers cast to the enum from outside its
// range.
bool ValidButton(GamepadButton b) { return static_cast<int>(b) >= 0 && static_cast<int>(b) < kGamepadButtonCount; }
bool ValidAxis(GamepadAxis a) { return static_cast<int>(a) >= 0 && static_cast<int>(a) < kGamepadAxisCount; }
}  // namespace

void Input::SetRecorder(std::function<void(const InputRecord&)> recorder) { Recorder() = std::move(recorder); }

void Input::BeginFrame() {
  S().events.clear();
  S().pressed = S().released = false;
  S().pressedKeys.clear();
  S().releasedKeys.clear();
  S().typed.clear();
  S().padPressed.clear();
  S().padReleased.clear();
}

// Every pointer lands in the event list, but only the primary one drives the polled state. If
// pointer 1 goes down, then pointer 2, and 1 is lifted, pointer 2 does not take over; the next
// Down becomes primary. A tap within one frame leaves pressed and released both true and down
// false.
void Input::PushPointer(PointerEventType type, int pointerId, glm::vec2 position) {
  Tell({.kind = InputRecord::Kind::Pointer, .pointer = type, .id = pointerId, .position = position});
  auto& s = S();
  if (type == PointerEventType::Down && s.primaryId < 0) {
    s.primaryId = pointerId;
    s.down = true;
    s.pressed = true;
  }
  // Tested after the claim above, so the Down that makes a pointer primary also sets the position.
  if (pointerId == s.primaryId) {
    s.position = position;
    if (type == PointerEventType::Up) {
      s.primaryId = -1;
      s.down = false;
      s.released = true;
    }
  }
  s.events.push_back({type, pointerId, position});
}

void Input::PushKey(int keyCode, bool down) {
  Tell({.kind = InputRecord::Kind::Key, .id = keyCode, .down = down});
  auto& s = S();
  if (down) {
    // Repeated downs for a held key, as keyboards send with auto-repeat, give no further press
    // edge.
    if (!Has(s.held, keyCode)) {
      s.held.push_back(keyCode);
      s.pressedKeys.push_back(keyCode);
    }
  } else {
    std::erase(s.held, keyCode);
    s.releasedKeys.push_back(keyCode);
  }
}

void Input::PushText(std::string_view text) {
  Tell({.kind = InputRecord::Kind::Text, .text = text});
  S().typed.append(text);
}

void Input::PushGamepadConnected(int padId, bool connected) {
  Tell({.kind = InputRecord::Kind::PadConnect, .id = padId, .down = connected});
  auto& s = S();
  if (connected) {
    PadOrConnect(padId);
    return;
  }
  PadState* pad = FindPad(padId);
  if (!pad) return;
  // The releases are queued before the pad is erased, because afterwards nothing would tell which
  // buttons it held.
  for (int b = 0; b < kGamepadButtonCount; ++b) {
    if (pad->held[b]) s.padReleased.push_back(b);
  }
  std::erase_if(s.pads, [padId](const PadState& p) { return p.id == padId; });
}

void Input::PushGamepadButton(int padId, GamepadButton button, bool down) {
  if (!ValidButton(button)) return;
  Tell({.kind = InputRecord::Kind::PadButton, .id = padId, .control = static_cast<int>(button), .down = down});
  PadState& pad = PadOrConnect(padId);
  int b = static_cast<int>(button);
  // A report that changes nothing adds no edge, so an edge always stands for a real change on that
  // pad.
  if (pad.held[b] == down) return;
  pad.held[b] = down;
  (down ? S().padPressed : S().padReleased).push_back(b);
}

void Input::PushGamepadAxis(int padId, GamepadAxis axis, float value) {
  if (!ValidAxis(axis)) return;
  Tell({.kind = InputRecord::Kind::PadAxis, .id = padId, .control = static_cast<int>(axis), .value = value});
  // The recorder has already received the raw value. NaN would pass through the clamp, so it
  // becomes 0 first, as does infinity. After that, -0.2 stays as it is on a stick but becomes 0 on
  // a trigger.
  if (!std::isfinite(value)) value = 0.0f;
  bool trigger = axis == GamepadAxis::TriggerLeft || axis == GamepadAxis::TriggerRight;
  PadOrConnect(padId).axes[static_cast<int>(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void Input::PushHover(glm::vec2 position) {
  Tell({.kind = InputRecord::Kind::Hover, .position = position});
  S().hovering = true;
  S().hover = position;
}

void Input::ClearHover() {
  Tell({.kind = InputRecord::Kind::Unhover});
  S().hovering = false;
}

bool Input::HoverPosition(glm::vec2& out) {
  // A press of the primary pointer only masks the hover; the stored position is reported again
  // after the release unless ClearHover came in between.
  if (!S().hovering || S().down) return false;
  out = S().hover;
  return true;
}

// Held keys and buttons vanish without release edges, so GetKeyUp does not report them.
void Input::Reset() {
  Tell({.kind = InputRecord::Kind::Reset});
  S() = InputState{};
}

const std::vector<PointerEvent>& Input::PointerEvents() { return S().events; }
bool Input::IsPointerDown() { return S().down; }
bool Input::PointerPressedThisFrame() { return S().pressed; }
bool Input::PointerReleasedThisFrame() { return S().released; }
glm::vec2 Input::PointerPosition() { return S().position; }
bool Input::GetKey(int keyCode) { return Has(S().held, keyCode); }
bool Input::GetKeyDown(int keyCode) { return Has(S().pressedKeys, keyCode); }
bool Input::GetKeyUp(int keyCode) { return Has(S().releasedKeys, keyCode); }
const std::string& Input::TypedText() { return S().typed; }

int Input::GamepadCount() { return static_cast<int>(S().pads.size()); }

bool Input::GetGamepadButton(GamepadButton button) {
  if (!ValidButton(button)) return false;
  return std::any_of(S().pads.begin(), S().pads.end(),
                     [button](const PadState& p) { return p.held[static_cast<int>(button)]; });
}

// All pads share one edge list, so a press on a second pad counts even while the first holds the
// same button.
bool Input::GetGamepadButtonDown(GamepadButton button) { return Has(S().padPressed, static_cast<int>(button)); }
bool Input::GetGamepadButtonUp(GamepadButton button) { return Has(S().padReleased, static_cast<int>(button)); }

// Compares by size and returns the signed value: 0.3 on one pad and -0.8 on another give -0.8.
float Input::GetGamepadAxis(GamepadAxis axis) {
  if (!ValidAxis(axis)) return 0.0f;
  float best = 0.0f;
  for (const PadState& p : S().pads) {
    float v = p.axes[static_cast<int>(axis)];
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

glm::vec2 Input::GetGamepadStick(GamepadStick stick) {
  int x = static_cast<int>(stick == GamepadStick::Left ? GamepadAxis::LeftX : GamepadAxis::RightX);
  glm::vec2 best{0.0f};
  for (const PadState& p : S().pads) {
    // Relies on each Y axis following its X axis in GamepadAxis. Both values come from the same
    // pad, so the result never mixes two sticks.
    glm::vec2 v(p.axes[x], -p.axes[x + 1]);
    if (glm::length(v) > glm::length(best)) best = v;
  }
  return best;
}

}  // namespace hush
