#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {
class GameObject;
class RectTransform;
class Text;
}  // namespace hush
class TutorialSceneManager;
class UIFeedback;

/// What the tutorial tells a first-time player, one line at a time under the HUD, step by step as
/// the tutorial moves on: walk (with a hand showing the drag until the player has walked), open
/// the door, hide from the monster and step out again, fetch the bird and carry it home; and a
/// word of praise at each step done.
class TutorialCoach : public hush::Component {
 public:
  /// The line under the HUD.
  hush::Text* caption = nullptr;
  /// The band the line sits on, anchored at the screen's bottom left (optional): it moves along
  /// the bottom to whichever of its places leaves the monster in sight.
  hush::RectTransform* band = nullptr;
  /// The HUD's use button (optional), and the canvas units at the bottom right the band keeps
  /// clear for it while it shows.
  hush::GameObject* useButton = nullptr;
  float useButtonClear = 0.0f;
  /// The hand that shows the drag until the player has walked (optional).
  hush::RectTransform* dragHint = nullptr;
  /// The praise words: 0 for the bird picked up, 1 for hiding, 2 for the bird home.
  UIFeedback* feedback = nullptr;
  /// The tutorial, for its introduction and its monster.
  hush::Ref<TutorialSceneManager> tutorial;

  /// Which line shows.
  enum class Step { Intro, Walk, OpenDoor, Hide, Caught, Hidden, StepOut, FindBird, CarryHome, Home };
  /// Every step, in the order a player meets them.
  static constexpr Step kSteps[] = {Step::Intro,   Step::Walk,    Step::OpenDoor, Step::Hide,      Step::Caught,
                                    Step::Hidden,  Step::StepOut, Step::FindBird, Step::CarryHome, Step::Home};

  void Start() override;
  void Update() override;
  /// Moves the band off the monster once the camera has moved.
  void LateUpdate() override;

  /// The step the player is at now.
  Step CurrentStep() const;
  /// The line of a step.
  static const char* Line(Step step);

  static constexpr int kWordBird = 0;
  static constexpr int kWordHidden = 1;
  static constexpr int kWordHome = 2;

 private:
  void Show(Step step);
  Step _shown = Step::Intro;
  bool _started = false;
};
