/*
 * Translates SDL events, one at a time, into calls on Input and Engine. Pointer positions arrive
 * in window points or as finger fractions and are turned into output pixels with the sizes last
 * given to SetSizes; before that call both sizes are 1 x 1 and every position lands on pixel 0.
 * The maps from SDL's finger and controller ids to small numbers persist between events, so a move
 * or release finds the number its press was given. Focus and background events set flags that
 * UpdatePause combines into one paused state, while quit and resize are only recorded for the
 * caller to ask about.
 */
#include "engine/platform/PlatformEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Settings.h"

namespace hush {
namespace {
constexpr int kMousePointerId = 0;

// Key codes pass straight through: the engine's constants must be SDL's.
static_assert(Key::Return == SDLK_RETURN && Key::Escape == SDLK_ESCAPE && Key::Space == SDLK_SPACE &&
              Key::Backspace == SDLK_BACKSPACE && Key::Right == SDLK_RIGHT && Key::Left == SDLK_LEFT &&
              Key::Down == SDLK_DOWN && Key::Up == SDLK_UP && Key::AcBack == SDLK_AC_BACK &&
              Key::Tab == SDLK_TAB && Key::LeftShift == SDLK_LSHIFT && Key::RightShift == SDLK_RSHIFT &&
              Key::KeypadEnter == SDLK_KP_ENTER && Key::F5 == SDLK_F5);
// Handle casts SDL's button numbers straight to GamepadButton, so the two enums must keep the same
// order. Sample values and the count are compared here, not each button.
static_assert(static_cast<int>(GamepadButton::A) == SDL_CONTROLLER_BUTTON_A &&
              static_cast<int>(GamepadButton::Start) == SDL_CONTROLLER_BUTTON_START &&
              static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT &&
              kGamepadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
static_assert(static_cast<int>(GamepadAxis::LeftX) == SDL_CONTROLLER_AXIS_LEFTX &&
              static_cast<int>(GamepadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT &&
              kGamepadAxisCount == SDL_CONTROLLER_AXIS_MAX);

// SDL calls this as an event is being queued, before Handle can see it. Returning 1 keeps the
// event, so the pause in Handle still follows the save; 0 would drop it.
int SDLCALL BackgroundSaveFilter(void*, SDL_Event* e) {
  if (e->type == SDL_APP_WILLENTERBACKGROUND) Settings::Flush();
  return 1;
}
}  // namespace

// SDL holds a single event filter, and setting one discards the events already queued, so this
// belongs before the event loop starts.
void PlatformEvents::InstallBackgroundSaveFilter() { SDL_SetEventFilter(BackgroundSaveFilter, nullptr); }

// The floor of 1 keeps ToPixels from dividing by zero and keeps the upper clamp bound, size - 1,
// from going below 0 when a window reports no size.
void PlatformEvents::SetSizes(glm::vec2 windowPoints, glm::vec2 outputPixels) {
  windowPoints_ = glm::max(windowPoints, glm::vec2(1.0f));
  outputPixels_ = glm::max(outputPixels, glm::vec2(1.0f));
}

bool PlatformEvents::TakeResized() {
  bool r = resized_;
  resized_ = false;
  return r;
}

// With an 800 x 450 point window and 1600 x 900 pixels of output, x = 400 becomes 800, and x = 800
// becomes 1600, clamped to 1599. A drag that leaves the window therefore sticks to its edge.
glm::vec2 PlatformEvents::ToPixels(float x, float y) const {
  glm::vec2 p = glm::vec2(x, y) * (outputPixels_ / windowPoints_);
  return glm::clamp(p, glm::vec2(0.0f), outputPixels_ - 1.0f);
}

glm::vec2 PlatformEvents::FingerToPixels(float nx, float ny) const {
  // Finger positions are fractions of the window; letterbox bars and slides past the edge
  // would give values outside [0, 1].
  glm::vec2 p = glm::clamp(glm::vec2(nx, ny), glm::vec2(0.0f), glm::vec2(1.0f)) * outputPixels_;
  // A fraction of exactly 1 gives the full size, one past the last pixel.
  return glm::clamp(p, glm::vec2(0.0f), outputPixels_ - 1.0f);
}

// Without create, an unknown finger gives -1, which lets Handle drop a move or up that had no
// down.
int PlatformEvents::FingerPointer(int64_t fingerId, bool create) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Counting starts at 1 because 0 is the mouse. With 1, 2 and 3 held and 2 lifted, the next
  // finger gets 2.
  int id = 1;  // the lowest free id, so pointer ids stay small
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& kv) { return kv.second == id; })) ++id;
  fingers_[fingerId] = id;
  return id;
}

// The handles belong to SDL's controller subsystem, so this object has to be destroyed before SDL
// shuts down. Input is not told of a disconnect here.
PlatformEvents::~PlatformEvents() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// An unknown controller is announced to Input as soon as it gets its number, so its connection
// precedes its first button or axis value even if OpenController never ran for it.
int PlatformEvents::PadNumber(int32_t instanceId, bool create) {
  if (auto it = pads_.find(instanceId); it != pads_.end()) return it->second;
  if (!create) return -1;
  int n = 0;
  while (std::any_of(pads_.begin(), pads_.end(), [&](const auto& kv) { return kv.second == n; })) ++n;
  pads_[instanceId] = n;
  Input::PushGamepadConnected(n, true);
  return n;
}

void PlatformEvents::OpenController(int deviceIndex) {
  // SDL announces every controller present at start-up as well as those plugged in later.
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A device index shifts as controllers come and go, so everything is keyed by instance id, which
  // is negative for an invalid index. A repeated announcement must not open the controller again,
  // since CloseController closes it once.
  if (id < 0 || controllers_.count(id)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  controllers_[id] = controller;
  PadNumber(id, true);
}

// The maps are searched separately because a controller numbered by PadNumber alone has no handle.
// Erasing the entry frees its pad number for the next controller.
void PlatformEvents::CloseController(int32_t instanceId) {
  if (auto it = controllers_.find(instanceId); it != controllers_.end()) {
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
  }
  if (auto it = pads_.find(instanceId); it != pads_.end()) {
    Input::PushGamepadConnected(it->second, false);
    pads_.erase(it);
  }
}

// Leaving usually brings several events, such as focus lost and then background; only the first
// changes the state. Regaining focus while background_ is still set does not resume.
void PlatformEvents::UpdatePause(Engine& engine) {
  bool shouldPause = background_ || !focused_;
  if (shouldPause == paused_) return;
  paused_ = shouldPause;
  if (paused_) {
    Input::Reset();  // a finger lifted while away never sends its up
    // The controllers are still plugged in; only what they held is forgotten.
    for (const auto& [id, n] : pads_) Input::PushGamepadConnected(n, true);
  }
  // Called after the input reset, so the engine's pause handling finds nothing held.
  engine.NotifyApplicationPause(paused_);
}

void PlatformEvents::Handle(const SDL_Event& e, Engine& engine) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      UpdatePause(engine);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      UpdatePause(engine);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focused_ = false;
        UpdatePause(engine);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        focused_ = true;
        UpdatePause(engine);
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Only noted here; the positions keep using the old sizes until SetSizes is called again.
        resized_ = true;
      } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
        Input::ClearHover();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      Input::PushPointer(PointerEventType::Down, kMousePointerId, ToPixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Only drags move the pointer, as on a touch screen; a mouse without a button held only
      // hovers (buttons show it).
      if (!mouseDown_) {
        Input::PushHover(ToPixels(e.motion.x, e.motion.y));
        break;
      }
      Input::PushPointer(PointerEventType::Move, kMousePointerId, ToPixels(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // An up without a recorded left press is ignored, so Input gets no release for a press it
      // never saw.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      Input::PushPointer(PointerEventType::Up, kMousePointerId, ToPixels(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      Input::PushPointer(PointerEventType::Down, FingerPointer(e.tfinger.fingerId, true),
                         FingerToPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int id = FingerPointer(e.tfinger.fingerId, false);
      if (id >= 0) Input::PushPointer(PointerEventType::Move, id, FingerToPixels(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int id = FingerPointer(e.tfinger.fingerId, false);
      if (id < 0) break;
      fingers_.erase(e.tfinger.fingerId);
      Input::PushPointer(PointerEventType::Up, id, FingerToPixels(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a held key gives one down.
      if (!e.key.repeat) Input::PushKey(e.key.keysym.sym, true);
      break;
    case SDL_KEYUP:
      Input::PushKey(e.key.keysym.sym, false);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here "which" is a device index, but in the removal event below it is an instance id.
      OpenController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(e.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // Full deflection is 32767 one way and 32768 the other.
      float v = e.caxis.value >= 0 ? e.caxis.value / 32767.0f : e.caxis.value / 32768.0f;
      Input::PushGamepadAxis(PadNumber(e.caxis.which, true), static_cast<GamepadAxis>(e.caxis.axis), v);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Input::PushGamepadButton(PadNumber(e.cbutton.which, true), static_cast<GamepadButton>(e.cbutton.button),
                               e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::PushText(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace hush
