#pragma once
#include <glm/vec2.hpp>

/// The automatic player's two thumbs, as pointer events in screen pixels: one holds the
/// floating stick, the other taps, presses and drags. Feed runs at the start of every frame,
/// before the UI hears the frame's events, and sends at most one event per finger per frame,
/// as a real touch screen reports them.
class BotHands {
 public:
  /// Pointer ids of the two thumbs.
  static constexpr int kStickFinger = 0;
  static constexpr int kOtherFinger = 1;

  /// Keeps the stick thumb down: it lands at `anchor` (where the ring shows up) and then holds
  /// `offset` pixels away from it (the knob's pull). A new anchor takes effect the next time
  /// the thumb lands.
  void Steer(glm::vec2 anchor, glm::vec2 offset);
  /// Lifts the stick thumb.
  void LetGoOfStick();
  /// Lifts the stick thumb for a frame and puts it down again (the stick forgot it).
  void ReplaceStickThumb();
  /// Whether the stick thumb is down (or about to be).
  bool HoldingStick() const { return stickWanted_; }

  /// A tap: down this frame, up the next.
  void Tap(glm::vec2 at);
  /// A press held for `seconds`.
  void Press(glm::vec2 at, float seconds);
  /// A drag from `from` to `to` over `seconds`, then the thumb lifts.
  void Drag(glm::vec2 from, glm::vec2 to, float seconds);
  /// Ends the other thumb's gesture now (lifting it).
  void Release();
  /// Whether the other thumb is free for a new gesture.
  bool Idle() const { return gesture_.kind == Kind::None; }

  /// Sends this frame's pointer events to Input; realSeconds is the frame's length.
  void Feed(float realSeconds);
  /// Lifts both thumbs at once (scene change, end of play).
  void LiftAll();

 private:
  enum class Kind { None, Tap, Press, Drag };
  struct Gesture {
    Kind kind = Kind::None;
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float seconds = 0.0f;
    float elapsed = 0.0f;
    bool down = false;
    glm::vec2 last{0.0f};
  };
  void FeedStick();
  void FeedGesture(float realSeconds);

  bool stickWanted_ = false;
  bool stickDown_ = false;
  bool stickLiftOnce_ = false;
  glm::vec2 stickAnchor_{0.0f};
  glm::vec2 stickPlannedAnchor_{0.0f};
  glm::vec2 stickOffset_{0.0f};
  glm::vec2 stickLast_{0.0f};
  Gesture gesture_;
};
