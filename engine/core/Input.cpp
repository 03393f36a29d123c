#include "engine/core/Input.h"

#include <algorithm>

namespace hush {
namespace {
struct InputState {
  std::vector<PointerEvent> events;
  int primaryId = -1;
  bool down = false, pressed = false, released = false;
  glm::vec2 position{0.0f};
  std::vector<int> held, pressedKeys, releasedKeys;
  std::string typed;
};
InputState& S() {
  static InputState state;
  return state;
}
bool Has(const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); }
}  // namespace

void Input::BeginFrame() {
  S().events.clear();
  S().pressed = S().released = false;
  S().pressedKeys.clear();
  S().releasedKeys.clear();
  S().typed.clear();
}

void Input::PushPointer(PointerEventType type, int pointerId, glm::vec2 position) {
  auto& s = S();
  if (type == PointerEventType::Down && s.primaryId < 0) {
    s.primaryId = pointerId;
    s.down = true;
    s.pressed = true;
  }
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
  auto& s = S();
  if (down) {
    if (!Has(s.held, keyCode)) {
      s.held.push_back(keyCode);
      s.pressedKeys.push_back(keyCode);
    }
  } else {
    std::erase(s.held, keyCode);
    s.releasedKeys.push_back(keyCode);
  }
}

void Input::PushText(std::string_view text) { S().typed.append(text); }

void Input::Reset() { S() = InputState{}; }

const std::vector<PointerEvent>& Input::PointerEvents() { return S().events; }
bool Input::IsPointerDown() { return S().down; }
bool Input::PointerPressedThisFrame() { return S().pressed; }
bool Input::PointerReleasedThisFrame() { return S().released; }
glm::vec2 Input::PointerPosition() { return S().position; }
bool Input::GetKey(int keyCode) { return Has(S().held, keyCode); }
bool Input::GetKeyDown(int keyCode) { return Has(S().pressedKeys, keyCode); }
bool Input::GetKeyUp(int keyCode) { return Has(S().releasedKeys, keyCode); }
const std::string& Input::TypedText() { return S().typed; }

}  // namespace hush
