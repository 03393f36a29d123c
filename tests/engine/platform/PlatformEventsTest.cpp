#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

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
  EXPECT_EQ(Input::PointerEvents()[0].position, glm::vec2(640.0f, 180.0f));
  EXPECT_TRUE(Input::IsPointerDown());

  // A finger sliding off the screen is clamped to its edge.
  Input::BeginFrame();
  ev.Handle(Finger(SDL_FINGERMOTION, 1.3f, -0.2f), h.engine());
  ev.Handle(Finger(SDL_FINGERUP, 1.3f, -0.2f), h.engine());
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  EXPECT_EQ(Input::PointerEvents()[1].position, glm::vec2(1279.0f, 0.0f));
  EXPECT_FALSE(Input::IsPointerDown());

  // The mouse: points to pixels; moving without a button held is no pointer event.
  Input::BeginFrame();
  ev.Handle(Mouse(SDL_MOUSEMOTION, 10, 10), h.engine());
  ev.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), h.engine());
  ev.Handle(Mouse(SDL_MOUSEMOTION, 110, 60), h.engine());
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
  EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(ev.QuitRequested());
  ev.Handle(Plain(SDL_QUIT), h.engine());
  EXPECT_TRUE(ev.QuitRequested());
}

}  // namespace
}  // namespace hush
