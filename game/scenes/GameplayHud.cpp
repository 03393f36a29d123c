// The in-level HUD of the level scenes, laid out for a phone held sideways: the time and the goal
// counter at the top centre, settings near the top right, the use button under the right thumb
// (the stick has the left half), and nothing within reach of the rounded corners. The canvas
// keeps its height at 1080 units, so the width runs from 1440 (4:3) to 2160 (18:9) and more.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/props/CanvasBoss.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/props/GamePlayMenu.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/services/Session.h"

using namespace hush;
using SceneKit::Palette::Cream;
using SceneKit::Palette::Gold;
using SceneKit::Palette::Ink;
using SceneKit::OneLine;
using SceneKit::Palette::Teal;

namespace {

using GameplayParts::kEdgeInset;
using GameplayParts::kTopInset;
// The use button: a big round target where the right thumb rests.
constexpr float kUseButtonSide = 250.0f;
constexpr glm::vec2 kUseButtonFromCorner{-190.0f, 150.0f};
// Wide enough for "10:00" in the HUD's bold digits with the icon beside it.
constexpr glm::vec2 kPillSize{330.0f, 104.0f};
constexpr glm::vec2 kPillTextSize{230.0f, 90.0f};
constexpr float kPillGap = 24.0f;
constexpr float kSettingsSide = 112.0f;
// Where the goal arrows never go: under the top band (pills and settings button) and where the
// thumbs rest, the floating stick's ring bottom left and the use button bottom right.
constexpr float kArrowTopBand = kTopInset + kSettingsSide + 12.0f;
constexpr glm::vec2 kStickThumbBox{420.0f, 420.0f};
// The pointer to a monster out of sight: a little larger than the goals' arrows, it must be seen first.
constexpr float kDangerArrowSide = 120.0f;
constexpr glm::vec2 kUseThumbBox{-kUseButtonFromCorner.x + kUseButtonSide + 30.0f, kUseButtonFromCorner.y + kUseButtonSide + 30.0f};

UiImage* Pill(const std::string& name, RectTransform* parent, glm::vec2 at) {
  UiImage* pill = SceneKit::Image(name, parent, Ink.WithAlpha(0.78f), kPillSize, at, {0.5f, 1.0f});
  pill->rectTransform()->SetPivot({0.5f, 1.0f});
  pill->raycastTarget = false;
  return pill;
}

}  // namespace

namespace GameplayParts {

GamePlayMenu* BuildHud(RectTransform* screen) {
  RectTransform* root = SceneKit::Fill("GamePlayMenu", screen);
  auto* hud = root->gameObject()->AddComponent<GamePlayMenu>();

  // Time left, with a clock, left of the centre; the goal counter with the goal's icon right of it.
  const float pillX = (kPillSize.x + kPillGap) * 0.5f;
  UiImage* timePill = Pill("Time", root, {-pillX, -kTopInset});
  UiKit::Icon("Clock", timePill->rectTransform(), "icon_clock", {.size = {80, 80}, .position = {56, 0}, .anchor = {0, 0.5f}});
  hud->timer = UiKit::Display("Timer", timePill->rectTransform(), {.size = kPillTextSize, .position = {-14, 0}, .anchor = {1, 0.5f}, .pivot = {1, 0.5f}},
                              "00:00", 64, Cream, true);
  // A count-down is one line whatever its digits; a wrapped "43:0" over "0" reads as nonsense.
  OneLine(hud->timer->_displayText);
  hud->timerColor = Cream;
  hud->timerWarningColor = SceneKit::Palette::Red;
  UiImage* goalPill = Pill("Goal", root, {pillX, -kTopInset});
  hud->image = UiKit::Icon("GoalIcon", goalPill->rectTransform(), "icon_goal_birds",
                           {.size = {88, 88}, .position = {58, 0}, .anchor = {0, 0.5f}});
  hud->completeCount = UiKit::Display("Count", goalPill->rectTransform(),
                                      {.size = kPillTextSize, .position = {-18, 0}, .anchor = {1, 0.5f}, .pivot = {1, 0.5f}},
                                      "0/0", 64, Cream, true);
  hud->completeCount->_displayText->wrap = false;
  for (const char* icon : {"icon_goal_birds", "icon_goal_captain", "icon_goal_missions"}) {
    hud->_iconMode.push_back(Sprite::Load(std::string("art/") + icon + ".png"));
  }

  hud->_settingButton = UiKit::Button("Settings", root,
                                      {.size = {kSettingsSide, kSettingsSide}, .position = {-kEdgeInset, -kTopInset},
                                       .anchor = {1, 1}, .pivot = {1, 1}},
                                      Teal);
  UiKit::Icon("Icon", hud->_settingButton->Rect(), "icon_settings", {.size = {84, 84}});
  // Bound to an action that does nothing, so it is kept out of sight.
  hud->_powerButton = UiKit::Button("Power", root, {.size = {kSettingsSide, kSettingsSide}, .position = {kEdgeInset, -kTopInset},
                                                    .anchor = {0, 1}, .pivot = {0, 1}},
                                    Teal);
  hud->_powerButton->gameObject()->SetActive(false);

  hud->_useButton = UiKit::Button("Use", root,
                                  {.size = {kUseButtonSide, kUseButtonSide}, .position = kUseButtonFromCorner,
                                   .anchor = {1, 0}, .pivot = {1, 0}},
                                  Gold);
  hud->_useIcon = UiKit::Icon("Icon", hud->_useButton->Rect(), "icon_use_hand", {.size = {180, 180}});
  for (const char* icon : {"icon_use_hand", "icon_use_door", "icon_use_hide", "icon_use_task"}) {
    hud->_useIcons.push_back(Sprite::Load(std::string("art/") + icon + ".png"));
  }
  hud->_useButton->gameObject()->SetActive(false);
  return hud;
}

WaypointSafeArea ArrowSafeArea() {
  return {.top = kArrowTopBand, .bottomLeftCorner = kStickThumbBox, .bottomRightCorner = kUseThumbBox};
}

WaypointIndicator* DangerArrow(GameObject* monster) {
  CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>();
  auto* screen = layer ? layer->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!screen) return nullptr;
  RectTransform* holder = UiKit::Group("Danger " + monster->name, screen, {.size = {kDangerArrowSide, kDangerArrowSide}});
  UiKit::Icon("Arrow", holder, "danger_arrow", {.size = {kDangerArrowSide, kDangerArrowSide}});
  auto* arrow = holder->gameObject()->AddComponent<WaypointIndicator>();
  arrow->SetTarget(monster);
  arrow->hideOnScreen = true;
  arrow->safeArea = ArrowSafeArea();
  holder->gameObject()->SetActive(false);
  return arrow;
}

CanvasBoss* BuildBossBubble(Transform* parent) {
  // A world canvas of 200 x 180 canvas units, 1/160 of a unit each, above the doctor's head.
  constexpr float kUnitsPerCanvasUnit = 1.0f / 160.0f;
  Canvas* canvas = Canvas::Create(
      {.name = "CanvasBoss", .parent = parent, .renderMode = RenderMode::WorldSpace, .sortingOrder = 60, .worldSize = {200, 180}});
  canvas->transform().localPosition = {0.55f, 1.9f, 0.0f};
  canvas->transform().localScale = glm::vec3(kUnitsPerCanvasUnit);
  auto* boss = canvas->gameObject()->AddComponent<CanvasBoss>();
  RectTransform* rect = canvas->rectTransform();
  UiImage* bubble = UiKit::Icon("Bubble", rect, "goal_bubble", {.size = {200, 180}});
  boss->boxChatObject = bubble->gameObject();
  boss->iconObjectImage = UiKit::Icon("Icon", bubble->rectTransform(), "icon_goal_birds", {.size = {110, 110}, .position = {0, 14}});
  boss->iconWinMode1 = Sprite::Load("art/icon_goal_birds.png");
  boss->iconWinMode2 = Sprite::Load("art/icon_goal_captain.png");
  bubble->gameObject()->SetActive(false);
  return boss;
}

}  // namespace GameplayParts
