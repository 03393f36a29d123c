// The tutorial scene: a level scene like the gameplay one, playing the tutorial's own small map
// with one bird, no companions, a shut door and a gentle monster, no count-down, and a coach that
// says what to do.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/actors/TouchPad.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/TutorialCoach.h"
#include "game/gameplay/TutorialSceneManager.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/props/GamePlayMenu.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TemplateNames.h"
#include "game/scenes/UiKit.h"
#include "game/ui/AutoCameraUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/HandTuto.h"
#include "game/ui/UIFeedback.h"
#include "game/services/Session.h"

using namespace hush;
using namespace SceneKit;

namespace {

constexpr const char* kTutorialMap = "tutorial";
// The coach's line sits at the bottom, first in the left corner: the level's first view puts the
// shed with the sleeping monster at the bottom from some 750 canvas units from the left on (the
// view rests on the map's left edge, at 108 canvas units a world unit on every screen shape).
// Where the camera brings the shed under it, the coach moves it along the bottom, never under
// the use button. The words of praise in the middle.
constexpr glm::vec2 kCaptionSize{680, 214};
constexpr glm::vec2 kCaptionAt{60, 40};
constexpr float kUseButtonClear = 460.0f;
constexpr glm::vec2 kWordsAt{0, 180};
// The hands, the drag hint's knob and the stick's own knob (game/scenes/GameplayStick.cpp), canvas
// units; the hands' art has the fingertip up, a sixth of the width left of the middle.
constexpr float kFingerHand = 180.0f;
constexpr float kHintHand = 200.0f;
constexpr float kHintKnob = 120.0f;
constexpr float kStickKnob = 140.0f;
constexpr float kHandGap = 6.0f;
// The drag hint's place from the screen's middle: left, and high enough that its hand stays clear
// of the coach's band in the bottom left corner.
constexpr glm::vec2 kDragHintAt{-600, -40};
// With no clock, the goal's pill goes to the top left beside the pause button, off the middle of
// the top where the hall's cupboard is seen.
constexpr float kGoalPillFromLeft = GameplayParts::kEdgeInset + 136.0f;

// A hand's middle such that its rectangle lies just under a knob of that size, its fingertip
// under the knob's middle.
constexpr glm::vec2 BelowKnob(float knob, float hand) {
  return {hand / 6.0f, -(knob * 0.5f + hand * 0.5f + kHandGap)};
}

// "z Z z" over the sleeping monster: a small world canvas, parented to the monster when it sleeps.
GameObject* BuildSleepMark() {
  constexpr float kUnitsPerCanvasUnit = 1.0f / 160.0f;
  Canvas* canvas = Canvas::Create({.name = "SleepMark", .renderMode = RenderMode::WorldSpace, .sortingOrder = 60,
                                   .worldSize = {240, 120}});
  canvas->transform().localPosition = {0.3f, 1.8f, 0.0f};
  canvas->transform().localScale = glm::vec3(kUnitsPerCanvasUnit);
  Text* z = OneLine(Label("Z", canvas->rectTransform(), "tutorial.sleeping", 72, Palette::Cream, {240, 120}, {0, 0}, TextAnchor::MiddleCenter, true));
  z->outlineWidth = 5.0f;
  canvas->gameObject()->SetActive(false);
  return canvas->gameObject();
}

// The praise words, three labels used in turn.
UIFeedback* BuildWords(RectTransform* screen) {
  auto* feedback = Fill("Feedback", screen)->gameObject()->AddComponent<UIFeedback>();
  RectTransform* root = feedback->gameObject()->GetComponent<RectTransform>();
  for (int i = 0; i < 3; ++i) {
    Text* word = Label("Word" + std::to_string(i), root, "", 130, Palette::Cream, {1200, 180}, kWordsAt,
                       TextAnchor::MiddleCenter, true);
    word->wrap = false;
    word->outlineWidth = 7.0f;
    feedback->feedbackLabels.push_back(word);
  }
  feedback->feedbacks = {{"tutorial.great", Palette::Yellow}, {"tutorial.sneaky", Palette::Lilac}, {"tutorial.wellDone", Palette::Green}};
  return feedback;
}

// The coach's line on a dark band, the hand that shows the drag, and the hand under the finger.
void BuildCoach(RectTransform* screen, TutorialSceneManager* tutorial, GamePlayMenu* hud, TouchPad* stick) {
  auto* coach = GameObject::Create("TutorialCoach")->AddComponent<TutorialCoach>();
  coach->tutorial = tutorial;
  UiImage* band = Image("CaptionBand", screen, Palette::Ink.WithAlpha(0.78f), kCaptionSize, kCaptionAt, {0.0f, 0.0f});
  band->rectTransform()->SetPivot({0.0f, 0.0f});
  band->raycastTarget = false;
  coach->band = band->rectTransform();
  coach->useButtonClear = kUseButtonClear;
  if (hud && hud->_useButton) coach->useButton = hud->_useButton->gameObject();
  coach->caption = Label("Caption", band->rectTransform(), "", 40, Palette::Cream, kCaptionSize - glm::vec2(40, 20), {0, 0},
                         TextAnchor::MiddleCenter, true);
  coach->caption->wrap = true;
  coach->caption->shrinkLinesToFit = true;  // two lines of English may take three or four elsewhere
  // The drag hint stands where a left thumb rests: a faint stick, its knob, and under the knob the
  // hand that pushes it, pointing up at it; the knob stays in sight, being what the player is to
  // move. It goes while a finger is down, when the real stick shows in its place.
  RectTransform* hint = UiKit::Group("DragHint", screen, {.size = {300, 300}, .position = kDragHintAt});
  UiImage* ring = UiKit::Icon("Ring", hint, "stick_ring", {.size = {260, 260}});
  ring->color = ring->color.WithAlpha(0.6f);
  ring->raycastTarget = false;
  UiKit::Icon("Knob", hint, "stick_knob", {.size = {kHintKnob, kHintKnob}})->raycastTarget = false;
  UiKit::Icon("Hand", hint, "hand_man", {.size = {kHintHand, kHintHand}, .position = BelowKnob(kHintKnob, kHintHand)})
      ->raycastTarget = false;
  coach->dragHint = hint;
  coach->feedback = BuildWords(screen);

  auto* hand = UiKit::Group("HandTuto", screen, {.size = {kFingerHand, kFingerHand}})->gameObject()->AddComponent<HandTuto>();
  hand->_rectHand = hand->gameObject()->GetComponent<RectTransform>();
  const glm::vec2 below = BelowKnob(kStickKnob, kFingerHand);
  hand->_imageHandMan = UiKit::Icon("Man", hand->_rectHand, "hand_man", {.size = {kFingerHand, kFingerHand}, .position = below});
  hand->_imageHandWoman = UiKit::Icon("Woman", hand->_rectHand, "hand_woman", {.size = {kFingerHand, kFingerHand}, .position = below});
  hand->_imageHandMan->raycastTarget = false;
  hand->_imageHandWoman->raycastTarget = false;
  // Under the finger the knob: the hand below it, or beside it where the line or the screen's
  // edge is below.
  const float beside = kStickKnob * 0.5f + kFingerHand * 0.5f + kHandGap;
  const float level = -kFingerHand / 3.0f;  // the fingertip level with the knob
  hand->places = {below, {beside, level}, {-beside, level}, {below.x, -below.y}};
  if (stick && stick->analogCenter) hand->keepClear.push_back(stick->analogCenter);
  hand->keepClear.push_back(band->rectTransform());
  hand->handType = HandType::man;
}

}  // namespace

namespace GameScenes {

void BuildTutorial() {
  GameController* gc = GameplayParts::BuildLevelScene();
  gc->sceneSetsGoal = true;
  gc->levelControllerPref = {TemplateNames::LevelLayout(kTutorialMap)};
  gc->idGame = ModeId::BabyBird;
  gc->targetCountAi = 0;
  // No count-down: the clock would only hurry a first-time player and end the lesson in a
  // time-out, and its ad offer.
  gc->countDown = false;
  if (GamePlayMenu* hud = gc->gamePlayMenu.Get(); hud && hud->timer) {
    if (Transform* pill = hud->timer->transform().parent()) pill->gameObject()->SetActive(false);
  }
  if (GamePlayMenu* hud = gc->gamePlayMenu.Get(); hud && hud->completeCount) {
    if (auto* pill = hud->completeCount->transform().parent()->gameObject()->GetComponent<RectTransform>()) {
      pill->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      pill->SetPivot({0.0f, 1.0f});
      pill->SetAnchoredPosition({kGoalPillFromLeft, -GameplayParts::kTopInset});
    }
  }
  if (Camera* camera = Camera::main()) camera->gameObject()->AddComponent<AutoCameraUI>();

  auto* tutorial = GameObject::Create("TutorialSceneManager")->AddComponent<TutorialSceneManager>();
  tutorial->keyTemplate = gc->keyLevel;
  tutorial->monsterTemplate = gc->bossTweezleBird;
  tutorial->sleepMark = BuildSleepMark();
  if (CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>()) {
    BuildCoach(layer->gameObject()->GetComponent<RectTransform>(), tutorial, gc->gamePlayMenu.Get(), gc->context.touchPad.Get());
  }
}

}  // namespace GameScenes
