#include "game/gameplay/TutorialCoach.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Texts.h"
#include "game/gameplay/TutorialSceneManager.h"
#include "game/ui/UIFeedback.h"

using namespace hush;

namespace {
constexpr float kPopSeconds = 0.35f;
}  // namespace

const char* TutorialCoach::Line(Step step) {
  switch (step) {
    case Step::Intro: return "tutorial.intro";
    case Step::Walk: return "tutorial.walk";
    case Step::OpenDoor: return "tutorial.openDoor";
    case Step::Hide: return "tutorial.hide";
    case Step::Caught: return "tutorial.caught";
    case Step::Hidden: return "tutorial.hidden";
    case Step::StepOut: return "tutorial.stepOut";
    case Step::FindBird: return "tutorial.findBird";
    case Step::CarryHome: return "tutorial.carryHome";
    case Step::Home: return "tutorial.home";
  }
  return "";
}

void TutorialCoach::Start() {
  if (feedback) feedback->Init();
  if (dragHint) {
    // The hand draws a short drag, over and over, where a thumb would.
    glm::vec3 from = dragHint->transform().localPosition;
    Tweens::LocalMove(&dragHint->transform(), from + glm::vec3(220.0f, 60.0f, 0.0f), 1.1f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUpdate(true);
    dragHint->gameObject()->SetActive(false);
  }
  Show(Step::Intro);
}

TutorialCoach::Step TutorialCoach::CurrentStep() const {
  const TutorialSceneManager* t = tutorial.Get();
  if (!t) return Step::Intro;
  using Stage = TutorialSceneManager::Stage;
  switch (t->stage) {
    case Stage::Intro: return Step::Intro;
    case Stage::Walk: return Step::Walk;
    case Stage::OpenDoor: return Step::OpenDoor;
    case Stage::Hide: return t->caught ? Step::Caught : Step::Hide;
    case Stage::Hidden: return Step::Hidden;
    case Stage::StepOut: return Step::StepOut;
    case Stage::FindBird: return Step::FindBird;
    case Stage::CarryHome: return Step::CarryHome;
    case Stage::Home: return Step::Home;
  }
  return Step::Intro;
}

void TutorialCoach::Update() {
  Step step = CurrentStep();
  if (dragHint) dragHint->gameObject()->SetActive(step == Step::Walk);
  if (step == _shown && _started) return;
  // Praise for what was just done.
  if (feedback && _started) {
    if (step == Step::CarryHome) feedback->ShowFeedback(kWordBird);
    if (step == Step::Hidden) feedback->ShowFeedback(kWordHidden);
    if (step == Step::Home) feedback->ShowFeedback(kWordHome);
  }
  Show(step);
}

void TutorialCoach::Show(Step step) {
  _shown = step;
  _started = true;
  if (!caption) return;
  Texts::Set(caption, Line(step));
  Transform* t = &caption->transform();
  Tweens::Kill(this, true);
  t->localScale = glm::vec3(0.8f);
  Tweens::Scale(t, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUpdate(true).SetId(this);
}
