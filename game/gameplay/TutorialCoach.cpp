#include "game/gameplay/TutorialCoach.h"

#include <array>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/actors/BossTweezleBird.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Texts.h"
#include "game/gameplay/TutorialSceneManager.h"
#include "game/ui/UIFeedback.h"

using namespace hush;

namespace {
constexpr float kPopSeconds = 0.35f;
// The band's places along the bottom, tried in this order: the left corner, the middle, and just
// left of the use button; canvas units from the left edge for the first.
constexpr float kBandLeftInset = 60.0f;
// What must stay in sight of the monster: its body and, over it, the "z Z z" while it sleeps
// (world units above the body's top).
constexpr float kSleepMarkUnits = 0.8f;

struct CoachScreenBox {
  glm::vec2 lo{1e30f}, hi{-1e30f};
  void Add(glm::vec2 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bool Overlaps(const CoachScreenBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};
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
    // Each leg takes 1.1 s, 220 right and 60 up from the laid-out position, then back. The endless
    // loop is started once here; Update only shows or hides the hand.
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
  // While a finger is down the real stick shows, and the hint would lie over it.
  if (dragHint) dragHint->gameObject()->SetActive(step == Step::Walk && !Input::IsPointerDown());
  if (step == _shown && _started) return;
  // Praise for what was just done.
  if (feedback && _started) {
    if (step == Step::CarryHome) feedback->ShowFeedback(kWordBird);
    if (step == Step::Hidden) feedback->ShowFeedback(kWordHidden);
    if (step == Step::Home) feedback->ShowFeedback(kWordHome);
  }
  Show(step);
}

void TutorialCoach::LateUpdate() {
  Camera* camera = Camera::main();
  auto* screen = band ? band->transform().parent() : nullptr;
  auto* screenRect = screen ? screen->gameObject()->GetComponent<RectTransform>() : nullptr;
  BossTweezleBird* monster = tutorial ? tutorial->bossTweezleBird.Get() : nullptr;
  AnimatedSkeleton* body = monster ? monster->gameObject()->GetComponentInChildren<AnimatedSkeleton>() : nullptr;
  if (!camera || !screenRect || !body) return;
  CoachScreenBox bed, here;
  const RectF seen = body->WorldBounds();
  // The camera counts pixels down from the top, the screen layer up from the bottom.
  for (glm::vec2 corner : {glm::vec2(seen.x, seen.y), glm::vec2(seen.xMax(), seen.y + seen.h + kSleepMarkUnits)}) {
    glm::vec2 p = camera->WorldToScreenPoint(glm::vec3(corner, 0.0f));
    bed.Add({p.x, static_cast<float>(Screen::height) - p.y});
  }
  for (const glm::vec3& c : band->GetWorldCorners()) here.Add(glm::vec2(c));
  const float width = band->size().x;
  if (width <= 0.0f) return;
  const float pixelsPerUnit = (here.hi.x - here.lo.x) / width;
  const float now = band->anchoredPosition().x;
  const float screenWidth = screenRect->size().x;
  // The use button's corner is kept free while the button shows; otherwise the band may go as
  // far right as it goes left.
  const bool useShowing = useButton && useButton->activeInHierarchy();
  const float rightmost = screenWidth - (useShowing ? useButtonClear : kBandLeftInset) - width;
  const std::array<float, 3> places{kBandLeftInset, (screenWidth - width) * 0.5f, rightmost};
  auto fits = [&](float x) {
    if (x > rightmost + 0.5f) return false;
    CoachScreenBox there = here;
    const glm::vec2 shift{(x - now) * pixelsPerUnit, 0.0f};
    there.lo += shift;
    there.hi += shift;
    return !there.Overlaps(bed);
  };
  if (fits(now)) return;  // where it is, as long as it can: a band that hops about is read by no one
  float to = kBandLeftInset;  // with nowhere clear, the left corner: at least the use button stays free
  for (float x : places) {
    if (fits(x)) {
      to = x;
      break;
    }
  }
  band->SetAnchoredPosition({to, band->anchoredPosition().y});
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
