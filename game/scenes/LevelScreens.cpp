/*
 * Assembles the end-of-level, transition and in-level screens in code as trees of rectangles,
 * images and labels. Each builder starts from a full-screen view root, hangs the art and buttons
 * under it, and stores in the view the parts it drives later. Where a builder calls the view's
 * Init, it does so after these fields are filled, so new parts must be assigned above that call.
 * BuildScreens works on the UI canvas and gives the manager only the transition view, while
 * BuildLevelScreen is called separately with a level's screen layer and also opens its view.
 */
#include "game/scenes/LevelScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/LevelFreeze.h"
#include "game/ui/PanelPauseUI.h"
#include "game/ui/UILevel.h"
#include "game/ui/UILose.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITransitionScreen.h"
#include "game/ui/UIWin.h"

using namespace hush;
using namespace SceneKit;

namespace {

// The in-level screen sits in the HUD's top band: the pause button mirrors the settings button,
// clear of the rounded corners and of the thumbs.
using GameplayParts::kEdgeInset;
using GameplayParts::kTopInset;
constexpr float kButtonSide = 112.0f;
// The button hangs from the band's top by kTopInset, so it stays inside the band only while that
// inset is at most 170 - 112 = 58.
constexpr float kBandHeight = 170.0f;
// The win screen's scale: five equal parts of the arrow's sweep.
constexpr float kSweepWidth = 750.0f;
// One colour per segment, in the order the cells are laid from left to right; a change to
// UIWin::kSegments needs a matching list here.
const Color kSegmentColors[UIWin::kSegments] = {Palette::InkSoft, Palette::Purple, Palette::Red, Palette::Purple,
                                                Palette::InkSoft};

// A view's root: a full-screen rectangle with the canvas group the view switches.
template <class T>
T* ViewRoot(const std::string& name, RectTransform* parent) {
  // T must have a _canvasGroup field. The view is added before its group, so code that runs while
  // T is being added can't use _canvasGroup yet.
  RectTransform* root = Fill(name, parent);
  T* view = root->gameObject()->AddComponent<T>();
  view->_canvasGroup = root->gameObject()->AddComponent<CanvasGroup>();
  return view;
}

// A card with its title band, as the popups have.
RectTransform* Card(RectTransform* parent, glm::vec2 size, const std::string& title) {
  RectTransform* card = UiKit::Group("Card", parent, {.size = size});
  auto* border = card->gameObject()->AddComponent<UiImage>();
  // The ink image fills the whole card and the paper face is 12 smaller in each direction, which
  // leaves a 6-unit border all round.
  border->color = Palette::Ink;
  Image("Face", card, Palette::Paper, size - glm::vec2(12, 12))->raycastTarget = false;
  // The band's top meets the face's top: on a card 820 high its centre is at 410 - 66 = 344 and
  // its top at 344 + 60 = 404, the face's own edge.
  UiImage* band = Image("TitleBand", card, Palette::Purple, {size.x - 12, 120}, {0, size.y / 2 - 66});
  band->raycastTarget = false;
  Text* label = Label("Title", band->rectTransform(), title, 64, Palette::Cream, {size.x - 80, 110}, {0, 0},
                      TextAnchor::MiddleCenter, true);
  OneLine(label)->outlineWidth = 3.0f;
  return card;
}

ButtonTextUI* CaptionedAdButton(const std::string& name, RectTransform* card, glm::vec2 position, const std::string& caption) {
  ButtonTextUI* button = UiKit::TextButton(name, card, {.size = {440, 130}, .position = position}, Palette::Purple, caption, 50);
  UiKit::Icon("AdBadge", button->Rect(), "icon_ad", {.size = {90, 90}, .position = {-150, 0}});
  return button;
}

}  // namespace

namespace LevelScreens {

UIWin* BuildWin(RectTransform* canvas) {
  auto* view = ViewRoot<UIWin>("UIWin", canvas);
  RectTransform* root = view->gameObject()->GetComponent<RectTransform>();
  // Far larger than the canvas, so the dimming still reaches the edges on screens of other
  // proportions.
  Image("Backdrop", root, Palette::Ink.WithAlpha(0.8f), {4000, 4000});
  RectTransform* card = Card(root, {1200, 820}, "winScreen.title");
  view->_winRect = card;
  RectTransform* scale = UiKit::Group("Scale", card, {.size = {kSweepWidth, 90}, .position = {0, 100}});
  float part = kSweepWidth / UIWin::kSegments;
  for (int i = 0; i < UIWin::kSegments; ++i) {
    // Centre of cell i, measured from the middle of the scale. With five segments a part is 150
    // wide, so cell 0 sits at -375 + 75 = -300 and cell 4 at 300.
    float x = -kSweepWidth / 2 + part * (i + 0.5f);
    Image("Cell" + std::to_string(i), scale, kSegmentColors[i], {part - 6, 90}, {x, 0})->raycastTarget = false;
    Text* label = Label("Label" + std::to_string(i), scale, "", 48, Palette::Cream, {part, 90}, {x, 0},
                        TextAnchor::MiddleCenter, true);
    // The label takes its number from the view's own _multi, so the scale shows the values the
    // view holds.
    Texts::Set(label, "win.multiplier", {{"n", view->_multi[static_cast<size_t>(i)]}});
    label->outlineWidth = 3.0f;
  }
  // The arrow rides a track whose left edge is the sweep's start.
  RectTransform* track = UiKit::Group("ArrowTrack", card, {.size = {kSweepWidth, 10}, .position = {0, 140}});
  // Anchored to the track's left edge, the arrow has x = 0 at the start of the sweep and x =
  // _width at its end. Anchored to the centre, the same positions would be shifted by half the
  // track.
  UiImage* arrow = UiKit::Icon("Arrow", track, "goal_arrow", {.size = {100, 100}, .anchor = {0, 0.5f}});
  arrow->transform().SetLocalEulerAngles({0, 0, -90});
  view->_arrow = arrow->rectTransform();
  view->_width = kSweepWidth;
  view->_nextX3Button = CaptionedAdButton("Multiply", card, {0, -100}, "+30");
  view->_nextButton = UiKit::TextButton("Collect", card, {.size = {440, 120}, .position = {0, -270}}, Palette::Green,
                                        "Collect 10", 48);
  view->Init();
  return view;
}

UILose* BuildLose(RectTransform* canvas) {
  auto* view = ViewRoot<UILose>("UILose", canvas);
  RectTransform* root = view->gameObject()->GetComponent<RectTransform>();
  Image("Backdrop", root, Palette::Ink.WithAlpha(0.8f), {4000, 4000});
  RectTransform* card = Card(root, {1100, 760}, "loseScreen.title");
  view->_LoseRect = card;
  Text* message = Label("Message", card, "loseScreen.message", 40,
                        Palette::Ink, {960, 140}, {0, 110});
  message->wrap = true;
  // The two buttons are 440 wide and centred at -240 and 240, so they leave a gap of 40 between
  // them.
  view->_reviveButton = CaptionedAdButton("Revive", card, {-240, -160}, "loseScreen.revive");
  view->_retryButton = UiKit::Button("Retry", card, {.size = {440, 130}, .position = {240, -160}}, Palette::Green, "loseScreen.retry", 50);
  UiKit::Icon("Icon", view->_retryButton->Rect(), "icon_replay", {.size = {84, 84}, .position = {-150, 0}});
  view->Init();
  return view;
}

UITransitionScreen* BuildTransition(RectTransform* canvas) {
  auto* view = ViewRoot<UITransitionScreen>("UITransitionScreen", canvas);
  RectTransform* root = view->gameObject()->GetComponent<RectTransform>();
  UiImage* splash = root->gameObject()->AddComponent<UiImage>();
  // Starts fully transparent, so the splash hides nothing until its alpha is raised.
  splash->color = Palette::Ink.WithAlpha(0.0f);
  view->_splashImage = {.SplashImage = splash, .FullSplashAlpha = 255, .EndSplashAlpha = 0};
  return view;
}

void BuildScreens(UIManager* ui, RectTransform* canvas) {
  BuildWin(canvas);
  BuildLose(canvas);
  ui->_transitionWindow = BuildTransition(canvas);
}

}  // namespace LevelScreens

namespace GameplayParts {

UILevel* BuildLevelScreen(RectTransform* screen) {
  auto* view = ViewRoot<UILevel>("UILevel", screen);
  RectTransform* root = view->gameObject()->GetComponent<RectTransform>();
  // Only the band's pause button takes taps; the rest of the screen belongs to the stick.
  RectTransform* band = RectTransform::Create("TopBand", root,
                                              {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                               .anchoredPosition = {0, 0}, .sizeDelta = {0, kBandHeight}});
  view->_topRect = band;
  view->_pauseButton = UiKit::Button("Pause", band,
                                     {.size = {kButtonSide, kButtonSide}, .position = {kEdgeInset, -kTopInset},
                                      .anchor = {0, 1}, .pivot = {0, 1}},
                                     Palette::Teal);
  UiKit::Icon("Icon", view->_pauseButton->Rect(), "icon_pause", {.size = {84, 84}});
  view->_topRightRect = UiKit::Group("TopRight", band, {.size = {kButtonSide, kButtonSide}, .anchor = {1, 1}, .pivot = {1, 1}});
  // The pause panel is looked up only once Root is set up and has a manager; otherwise _panelPause
  // keeps its initial value. The lookup comes before Init and Open, so both see the result.
  if (Root::initDone) {
    if (UIManager* ui = Root::UIManager()) {
      for (const Ref<PanelUI>& panel : ui->allPanels()) {
        if (auto* pause = dynamic_cast<PanelPauseUI*>(panel.Get())) view->_panelPause = pause;
      }
    }
  }
  view->Init();
  view->Open();
  // Created without a parent, so hiding the screen layer doesn't switch this object off.
  GameObject::Create("LevelFreeze")->AddComponent<LevelFreeze>();
  return view;
}

}  // namespace GameplayParts
