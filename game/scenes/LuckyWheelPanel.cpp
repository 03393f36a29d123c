#include "game/scenes/LuckyWheelPanel.h"

#include <cmath>
#include <iterator>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/Texts.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/PanelLuckyWheelUI.h"
#include "game/scenes/EconomyPanelKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"

using namespace hush;
using namespace SceneKit;

namespace EconomyPanels {
namespace {

// The wheel's size and place on the card, and the lights on its rim.
constexpr float kWheelDiameter = 700;
constexpr glm::vec2 kWheelCentre{-370, -50};
constexpr int kRimLights = 16;
constexpr Color kOrange = Color::FromHex(0xf59a3b);
constexpr Color kPink = Color::FromHex(0xf58cbc);
constexpr Color kBlue = Color::FromHex(0x3b6fe0);
const Color kSliceColors[] = {Palette::Red, kOrange, Palette::Teal, Palette::Purple,
                              Palette::Green, kBlue, kPink, Palette::Gold};

}  // namespace

PanelLuckyWheelUI* BuildLuckyWheel(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelLuckyWheelUI>("PanelLuckyWheel", canvas,
                                                {.cardSize = {1600, 960}, .title = "wheel.title"});
  // A closed card is switched off: nothing of it is drawn or updated while it is away.
  panel->_hideClosedCard = true;
  RectTransform* card = panel->Rect();
  panel->_circleSpeedRotate = economy.wheelTopSpeed;
  panel->_adsGain = economy.wheelAdsBonus;

  // The wheel: an ink rim with a ring of lights, the turning disc of slices, a hub and the
  // pointer at the top.
  const float rimDiameter = kWheelDiameter + 70;
  RectTransform* wheel = UiKit::Group("Wheel", card, {.size = {rimDiameter, rimDiameter}, .position = kWheelCentre});
  Disc("Rim", wheel, Palette::Ink, rimDiameter);
  Disc("Ring", wheel, Palette::Gold, rimDiameter - 18);
  for (int i = 0; i < kRimLights; ++i) {
    float a = glm::radians(360.0f * i / kRimLights);
    float r = rimDiameter / 2 - 22;
    Disc("Light", wheel, i % 2 ? Palette::Cream : Palette::Red, 20, {r * std::sin(a), r * std::cos(a)});
  }
  Disc("Edge", wheel, Palette::Ink, kWheelDiameter + 8);
  RectTransform* circle = UiKit::Group("Circle", wheel, {.size = {kWheelDiameter, kWheelDiameter}});
  panel->_circleTransform = &circle->transform();

  // Slice i covers the wheel angles [i, i + 1) x 360 / n; seen from the pointer at the top it
  // lies i slices clockwise from the top when the wheel stands at 0.
  const int n = static_cast<int>(economy.wheelSlices.size());
  const float step = n > 0 ? 360.0f / static_cast<float>(n) : 360.0f;
  for (int i = 0; i < n; ++i) {
    UiImage* slice = Disc("Slice" + std::to_string(i), circle, kSliceColors[i % std::size(kSliceColors)], kWheelDiameter);
    slice->type = ImageType::Filled;
    slice->fillMethod = FillMethod::Radial360;
    slice->fillOrigin = FillOrigin::RadialTop;
    slice->fillClockwise = true;
    slice->SetFillAmount(1.0f / static_cast<float>(n));
    slice->transform().SetLocalEulerAngles({0, 0, -step * static_cast<float>(i)});
  }
  for (int i = 0; i < n; ++i) {
    UiImage* line = Image("Divider", circle, Palette::Ink, {8, kWheelDiameter / 2});
    line->raycastTarget = false;
    line->rectTransform()->SetPivot({0.5f, 0.0f});
    line->transform().SetLocalEulerAngles({0, 0, -step * static_cast<float>(i)});
  }
  for (int i = 0; i < n; ++i) {
    // The prize reads outwards along the middle of its slice.
    RectTransform* spoke = UiKit::Group("Spoke" + std::to_string(i), circle, {.size = {10, 10}});
    spoke->transform().SetLocalEulerAngles({0, 0, -step * (static_cast<float>(i) + 0.5f)});
    RectTransform* prize = UiKit::Group("Prize", spoke, {.size = {160, 170}, .position = {0, kWheelDiameter * 0.33f}});
    Text* amount = Caption(prize, "number", 68, {160, 84}, {0, 30}, {{"n", economy.wheelSlices[i]}});
    amount->outlineWidth = 4.0f;
    UiKit::Icon("Icon", prize, "icon_diamond", {.size = {64, 64}, .position = {0, -44}});
    panel->Items.push_back(prize->gameObject());
  }
  Disc("HubRim", wheel, Palette::Ink, 150);
  Disc("Hub", wheel, Palette::Gold, 120);
  UiKit::Icon("HubStar", wheel, "icon_star", {.size = {84, 84}});
  UiImage* pointer = UiKit::Icon("Pointer", wheel, "goal_arrow", {.size = {130, 130}, .position = {0, rimDiameter / 2 + 6}});
  pointer->transform().SetLocalEulerAngles({0, 0, -90});

  // The offer on the right: when the next free spin comes, the free spin, the ad spin.
  const float x = 400;
  Text* hint = Label("Hint", card, "", 38, Palette::Ink, {680, 170}, {x, 200});
  Texts::Set(hint, "wheel.hint", {{"n", economy.wheelAdsBonus}});
  hint->wrap = true;
  hint->shrinkLinesToFit = true;
  UiImage* pill = Image("Timer", card, Palette::Ink, {540, 116}, {x, 20});
  pill->raycastTarget = false;
  UiKit::Icon("Icon", pill->rectTransform(), "icon_clock", {.size = {86, 86}, .position = {-200, 0}});
  panel->_timerFree = UiKit::Display("Text", pill->rectTransform(), {.size = {400, 100}, .position = {44, 0}}, "wheel.freeSpin",
                                     54, Palette::Cream, true);
  OneLine(panel->_timerFree->_displayText);
  panel->_freeButton =
      ActionButton("FreeSpin", card, {.size = {540, 170}, .position = {x, -220}}, Palette::Green, "icon_wheel", "wheel.spinFree");
  panel->_videosButton = ActionButton("AdSpin", card, {.size = {540, 170}, .position = {x, -220}}, Palette::Purple, "icon_ad",
                                      "wheel.spinAd", 50, "icon_diamond", {{"n", economy.wheelAdsBonus}});
  panel->_videosButton->gameObject()->SetActive(false);
  return panel;
}

}  // namespace EconomyPanels
