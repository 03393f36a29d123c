/*
 * Checks how SDL events become engine input and pause state. Most tests build SDL_Event values by
 * hand, pass them straight to PlatformEvents::Handle and read the result from the static Input
 * class or from ev itself, so they need no window or device. The last one attaches a virtual
 * controller and lets the events travel through SDL's real queue. Input::BeginFrame marks the
 * frame borders that the pressed and released queries depend on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

// SDL_Event is a union, so only the member that matches type may be filled in. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}
// Touch positions are fractions of the window, 0 to 1, where mouse positions are in window points.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID touch = 7, SDL_FingerID finger = 3) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Pause calls arrive from within Handle, so the log fills without a single engine step.
struct PauseLog : Component {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(PlatformEvents, TouchAndMouseAreOnePathWithoutDuplicates) {
  TestHarness h;
  PlatformEvents ev;
  ev.SetSizes({640.0f, 360.0f}, {1280.0f, 720.0f});  // a high-DPI window: 2 pixels per point
  Input::BeginFrame();
  ev.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.25f), h.engine());
  // SDL's mouse copy of that touch, and a touch copy of a mouse click, are dropped.
  ev.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 320, 90, SDL_TOUCH_MOUSEID), h.engine());
  ev.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), h.engine());
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  // 0.5 x 1280 = 640 and 0.25 x 720 = 180. The dropped mouse copy at point (320, 90) names the
  // same pixel, so a duplicate would show in the count, not in the position.
  EXPECT_EQ(Input::PointerEvents()[0].position, glm::vec2(640.0f, 180.0f));
  EXPECT_TRUE(Input::IsPointerDown());

  // A finger sliding off the screen is clamped to its edge.
  Input::BeginFrame();
  ev.Handle(Finger(SDL_FINGERMOTION, 1.3f, -0.2f), h.engine());
  ev.Handle(Finger(SDL_FINGERUP, 1.3f, -0.2f), h.engine());
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  // 1.3 x 1280 = 1664 is cut to 1279, the last pixel column, and the negative y to 0.
  EXPECT_EQ(Input::PointerEvents()[1].position, glm::vec2(1279.0f, 0.0f));
  EXPECT_FALSE(Input::IsPointerDown());

  // The mouse: points to pixels; moving without a button held is no pointer event.
  Input::BeginFrame();
  ev.Handle(Mouse(SDL_MOUSEMOTION, 10, 10), h.engine());
  ev.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), h.engine());
  ev.Handle(Mouse(SDL_MOUSEMOTION, 110, 60), h.engine());
  // Three events went in, but the motion before the press leaves no trace; the one after it is a
  // drag.
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  EXPECT_EQ(Input::PointerEvents()[0].position, glm::vec2(200.0f, 100.0f));
  EXPECT_EQ(Input::PointerEvents()[1].type, PointerEventType::Move);
}

TEST(PlatformEvents, FocusAndBackgroundPauseOnceAndResumeWhenBothClear) {
  TestHarness h;
  auto* log = GameObject::Create("Log")->AddComponent<PauseLog>();
  PlatformEvents ev;
  ev.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST), h.engine());
  ev.Handle(Plain(SDL_APP_WILLENTERBACKGROUND), h.engine());
  ev.Handle(Plain(SDL_APP_DIDENTERBACKGROUND), h.engine());
  EXPECT_TRUE(ev.InBackground());
  ev.Handle(Plain(SDL_APP_DIDENTERFOREGROUND), h.engine());
  EXPECT_TRUE(ev.Paused());  // still without focus
  ev.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED), h.engine());
  // Focus loss alone pauses; the background events find the program already paused and add no
  // call. Returning to the foreground is not enough, so the single false comes with the focus.
  EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(ev.QuitRequested());
  ev.Handle(Plain(SDL_QUIT), h.engine());
  EXPECT_TRUE(ev.QuitRequested());
}

// what is the axis or button index, and value matters for axis motion only. For a removal, which
// is the joystick's instance id, the same id its axis and button events carry.
SDL_Event Controller(Uint32 type, SDL_JoystickID which, int what = 0, int value = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_CONTROLLERAXISMOTION) {
    e.caxis.which = which;
    e.caxis.axis = static_cast<Uint8>(what);
    e.caxis.value = static_cast<Sint16>(value);
  } else if (type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERBUTTONUP) {
    e.cbutton.which = which;
    e.cbutton.button = static_cast<Uint8>(what);
  } else {
    e.cdevice.which = which;
  }
  return e;
}

TEST(PlatformEvents, ControllersComeAndGoAndLosingFocusForgetsOnlyWhatTheyHeld) {
  TestHarness h;
  PlatformEvents ev;
  Input::BeginFrame();
  ev.Handle(Controller(SDL_CONTROLLERAXISMOTION, 41, SDL_CONTROLLER_AXIS_LEFTX, -32768), h.engine());
  ev.Handle(Controller(SDL_CONTROLLERBUTTONDOWN, 57, SDL_CONTROLLER_BUTTON_A), h.engine());
  // No device-added event was sent: each unknown id counts as a new pad from its first event.
  EXPECT_EQ(Input::GamepadCount(), 2);
  // The query names no pad, so it finds the axis of pad 41 and the button of pad 57 alike. The raw
  // -32768 must come out as exactly -1, although the positive side ends at 32767.
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), -1.0f);
  EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
  ev.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST), h.engine());
  // Both pads stay connected through the focus loss; just their held buttons and axes go back to
  // rest.
  EXPECT_EQ(Input::GamepadCount(), 2);
  EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.0f);
  ev.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED), h.engine());
  // One pad goes, another arrives by its first event.
  ev.Handle(Controller(SDL_CONTROLLERDEVICEREMOVED, 41), h.engine());
  EXPECT_EQ(Input::GamepadCount(), 1);
  ev.Handle(Controller(SDL_CONTROLLERAXISMOTION, 63, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), h.engine());
  EXPECT_EQ(Input::GamepadCount(), 2);
  EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::TriggerLeft), 1.0f);
}

// A controller plugged in and pulled out while playing, through SDL's own virtual device.
TEST(PlatformEvents, AControllerPluggedInAndOutWhilePlaying) {
  TestHarness h;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no game-controller support: " << SDL_GetError();
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
  }
  {
    // The inner block destroys ev before SDL_QuitSubSystem below shuts the controller subsystem
    // down.
    PlatformEvents ev;
    // One frame of input. BeginFrame has to come first so that the events count for the new frame,
    // and SDL_JoystickUpdate makes SDL read the virtual device and queue its changes before they
    // are polled.
    auto pump = [&] {
      Input::BeginFrame();
      SDL_JoystickUpdate();
      SDL_PumpEvents();
      SDL_Event e;
      while (SDL_PollEvent(&e)) ev.Handle(e, h.engine());
    };
    // Attaching the device queued an added event, which this first pump delivers.
    pump();
    EXPECT_EQ(Input::GamepadCount(), 1);
    // SDL finds a joystick by instance id only while it is open, so a non-null result also shows
    // that handling the added event opened it.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    // These calls only set the device's state; the events follow at the next pump.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    pump();
    EXPECT_GT(Input::GetGamepadStick(GamepadStick::Left).x, 0.99f);
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::Start));
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(Input::GamepadCount(), 0);
    // The button was never let go on the device, so this release comes from the removal itself.
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::Start));
    EXPECT_EQ(Input::GetGamepadStick(GamepadStick::Left), glm::vec2(0.0f));
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace hush
