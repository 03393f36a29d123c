#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RenderTypes.h"

namespace hush {

class Button;

/// Keyboard and game-controller use of every screen's buttons. Tab and Shift+Tab step through
/// them in reading order; the arrows, a controller's d-pad or its left stick move to the nearest
/// button that way; Enter, Space or the controller's A press the chosen one. The chosen button
/// is lit as if hovered and ringed, so it is seen from across the room; a tap or a click hides
/// the ring again. Only buttons a finger could tap count: shown, interactable, on screen and not
/// covered (a panel's backdrop puts everything below it out of reach, so focus stays in the
/// panel: it moves into a panel that opens over the chosen button, and goes back to that button
/// when the panel closes). Part of the EventSystem: it runs in the Input stage right after the pointer events.
class UiNavigation : public DrawSource {
 public:
  /// A held direction moves again after this long, then every kRepeatSeconds.
  static constexpr float kRepeatDelaySeconds = 0.4f;
  static constexpr float kRepeatSeconds = 0.12f;
  /// How far a controller's stick must lean to count as a direction.
  static constexpr float kStickThreshold = 0.55f;
  /// A button's own tint is not enough to see focus on a busy screen: a ring this thick (at
  /// 1080 lines) goes round it.
  static constexpr float kRingPixelsAt1080 = 7.0f;

  UiNavigation();
  ~UiNavigation() override;
  UiNavigation(const UiNavigation&) = delete;
  UiNavigation& operator=(const UiNavigation&) = delete;

  /// Keeps the navigation keys for something else during the next frame (a level being played:
  /// its arrows steer and its Space uses). Called every frame while it holds; the claim lapses
  /// by itself one frame after the last call, so a scene that goes never leaves it behind.
  void ClaimKeys();
  /// Whether the keys are claimed now.
  bool keysClaimed() const;

  /// The chosen button, or null.
  Button* focused() const;
  /// Whether the ring shows (a button is chosen by keyboard or controller and no tap came since).
  bool ringShown() const { return focused() != nullptr; }
  /// Chooses a button (null: none), as the keyboard would.
  void Focus(Button* button);
  /// Buttons a finger could tap now, in reading order (rows top to bottom, each left to right).
  std::vector<Button*> Reachable() const;
  /// Whether a finger could tap this button now.
  static bool IsReachable(const Button* button);

  /// Reads this frame's keys and controller (the EventSystem calls it).
  void Process();

  void SubmitDraw(DrawList& list) override;
  int DrawOrder() const override;

 private:
  /// Whether a button is only out of reach because something lies over it (a panel): still
  /// shown, interactable and on screen.
  static bool IsCovered(const Button* button);
  /// Gives the focus back to the last covered button once it is in reach again (the panel
  /// over it closed), dropping those gone meanwhile.
  void RestoreCovered();
  /// After a panel covered the chosen button: chooses the panel's button nearest the middle
  /// of the screen once the panel has come to rest (that button stood still for a frame).
  void EnterCoveringPanel();
  void Step(int delta);
  void Move(glm::vec2 direction);
  glm::vec2 HeldDirection() const;
  glm::vec2 PressedDirection() const;
  Ref<Button> focused_;
  // Chosen buttons a panel covered, the latest last: each gets the focus back when its panel
  // goes, as the button a keyboard player left. Forgotten at a tap or a click.
  std::vector<Ref<Button>> covered_;
  // A panel has just covered the chosen button: the focus moves into it once it stands still.
  bool enterCovering_ = false;
  Ref<Button> entering_;
  glm::vec2 enteringAt_{0.0f};
  int64_t claimFrame_ = -2;
  glm::vec2 heldDirection_{0.0f};
  float heldSeconds_ = 0.0f;
  float nextRepeat_ = 0.0f;
};

}  // namespace hush
