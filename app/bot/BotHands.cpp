/*
 * Turns wishes for two fingers into pointer events for Input. Steer, Tap, Press and Drag only
 * store what is wanted; Feed compares that with what was already sent and pushes the next step.
 * Release and LiftAll push their Up events at once, without waiting for Feed.
 */
#include "app/bot/BotHands.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Input.h"

using hush::Input;
using hush::PointerEventType;

namespace {
// A held thumb is not perfectly still; the stick is only told when the pull changed by more
// than this many pixels.
constexpr float kStickJitterPixels = 0.5f;
}  // namespace

void BotHands::Steer(glm::vec2 anchor, glm::vec2 offset) {
  // Only the first call after a let-go stores the anchor; later calls change just the pull.
  if (!stickWanted_) stickPlannedAnchor_ = anchor;
  stickWanted_ = true;
  stickOffset_ = offset;
}

void BotHands::LetGoOfStick() { stickWanted_ = false; }

void BotHands::ReplaceStickThumb() {
  // With the thumb up there is nothing to lift, and a flag left set would lift the next landing
  // straight away.
  if (stickDown_) stickLiftOnce_ = true;
}

void BotHands::Tap(glm::vec2 at) {
  gesture_ = Gesture{.kind = Kind::Tap, .from = at, .to = at};
}

void BotHands::Press(glm::vec2 at, float seconds) {
  gesture_ = Gesture{.kind = Kind::Press, .from = at, .to = at, .seconds = seconds};
}

void BotHands::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
  // The minimum keeps FeedGesture from dividing by zero.
  gesture_ = Gesture{.kind = Kind::Drag, .from = from, .to = to, .seconds = std::max(seconds, 0.05f)};
}

void BotHands::Release() {
  // A gesture that Feed has not started has sent no Down, so it is dropped without an Up.
  if (gesture_.down) Input::PushPointer(PointerEventType::Up, kOtherFinger, gesture_.last);
  gesture_ = Gesture{};
}

void BotHands::LiftAll() {
  if (stickDown_) Input::PushPointer(PointerEventType::Up, kStickFinger, stickLast_);
  stickDown_ = false;
  stickWanted_ = false;
  stickLiftOnce_ = false;
  Release();
}

void BotHands::Feed(float realSeconds) {
  FeedStick();
  FeedGesture(realSeconds);
}

void BotHands::FeedStick() {
  if (stickDown_ && (!stickWanted_ || stickLiftOnce_)) {
    Input::PushPointer(PointerEventType::Up, kStickFinger, stickLast_);
    stickDown_ = false;
    stickLiftOnce_ = false;
    // The new landing waits for the next call, so Up and Down fall in separate frames.
    return;
  }
  if (!stickWanted_) return;
  if (!stickDown_) {
    stickAnchor_ = stickPlannedAnchor_;
    stickLast_ = stickAnchor_;
    stickDown_ = true;
    Input::PushPointer(PointerEventType::Down, kStickFinger, stickAnchor_);
    return;
  }
  glm::vec2 want = stickAnchor_ + stickOffset_;
  // Measured from the last position sent, so slow drift adds up until it is reported.
  if (glm::length(want - stickLast_) > kStickJitterPixels) {
    stickLast_ = want;
    Input::PushPointer(PointerEventType::Move, kStickFinger, want);
  }
}

void BotHands::FeedGesture(float realSeconds) {
  Gesture& g = gesture_;
  if (g.kind == Kind::None) return;
  if (!g.down) {
    g.down = true;
    g.last = g.from;
    Input::PushPointer(PointerEventType::Down, kOtherFinger, g.from);
    return;
  }
  g.elapsed += realSeconds;
  switch (g.kind) {
    case Kind::Tap:
      Input::PushPointer(PointerEventType::Up, kOtherFinger, g.last);
      g = Gesture{};
      return;
    case Kind::Press:
      if (g.elapsed >= g.seconds) {
        Input::PushPointer(PointerEventType::Up, kOtherFinger, g.last);
        g = Gesture{};
      }
      return;
    case Kind::Drag: {
      if (g.last == g.to) {
        Input::PushPointer(PointerEventType::Up, kOtherFinger, g.last);
        g = Gesture{};
        return;
      }
      // Progress follows total elapsed time, whatever the frame lengths: 0.05 s into a 0.2 s drag
      // from x 100 to 200 gives t = 0.25 and x = 125.
      float t = std::min(1.0f, g.elapsed / g.seconds);
      g.last = g.from + (g.to - g.from) * t;
      Input::PushPointer(PointerEventType::Move, kOtherFinger, g.last);
      return;
    }
    case Kind::None: return;
  }
}
