#include "game/scenes/EconomyPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ClaimBurstUI.h"
#include "game/economy/DayRewardUI.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/PanelCoinEffect.h"
#include "game/economy/PanelLuckyWheelUI.h"
#include "game/economy/PanelRewardUI.h"
#include "game/scenes/EconomyArt.h"
#include "game/scenes/MenuBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonCurrencyUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

using namespace hush;
using namespace SceneKit;
using UiKit::Place;

namespace EconomyPanels {
namespace {

// Everything the player reads sits in the centred 1920 x 1080 reference, as on the menu.
constexpr glm::vec2 kSafeArea{1920, 1080};

constexpr Color kSky = Color::FromHex(0x62c6f2);
constexpr Color kOrange = Color::FromHex(0xf59a3b);
constexpr Color kPink = Color::FromHex(0xf58cbc);
constexpr Color kBlue = Color::FromHex(0x3b6fe0);

// A disc of the shared round sprite.
UiImage* Disc(const std::string& name, RectTransform* parent, Color color, float diameter, glm::vec2 position = {0, 0}) {
  UiImage* disc = Image(name, parent, color, {diameter, diameter}, position);
  disc->sprite = EconomyArt::Disc();
  disc->raycastTarget = false;
  return disc;
}

// A caption on a button or a badge: bold cream with the ink outline every caption has.
Text* Caption(RectTransform* parent, const std::string& text, float size, glm::vec2 box, glm::vec2 position) {
  Text* label = Label("Caption", parent, text, size, Palette::Cream, box, position, TextAnchor::MiddleCenter, true);
  label->wrap = false;
  label->outlineWidth = 3.0f;
  return label;
}

// A wide action button with an icon on its left and a caption.
ButtonUI* ActionButton(const std::string& name, RectTransform* parent, const Place& place, Color color,
                       const std::string& icon, const std::string& caption, float fontSize = 50) {
  ButtonUI* button = UiKit::Button(name, parent, place, color);
  float iconSize = place.size.y - 46;
  UiKit::Icon("Icon", button->Rect(), icon, {.size = {iconSize, iconSize}, .position = {-place.size.x / 2 + iconSize / 2 + 26, 0}});
  Caption(button->Rect(), caption, fontSize, {place.size.x - iconSize - 60, place.size.y - 20}, {iconSize / 2 + 10, 0});
  return button;
}

// ---------------------------------------------------------------------------------------------
// Lucky wheel

constexpr float kWheelDiameter = 700;
constexpr glm::vec2 kWheelCentre{-370, -50};
constexpr int kRimLights = 16;
const Color kSliceColors[] = {Palette::Red, kOrange, Palette::Teal, Palette::Purple,
                              Palette::Green, kBlue, kPink, Palette::Gold};

}  // namespace

PanelLuckyWheelUI* BuildLuckyWheel(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelLuckyWheelUI>("PanelLuckyWheel", canvas,
                                                {.cardSize = {1600, 960}, .title = "LUCKY WHEEL"});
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
    Text* amount = Caption(prize, std::to_string(economy.wheelSlices[i]), 68, {160, 84}, {0, 30});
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
  Text* hint = Label("Hint", card, "A free spin every 6 hours.\nWatch an ad to spin now and win 2 more!", 38,
                     Palette::Ink, {640, 170}, {x, 250});
  hint->wrap = true;
  UiImage* pill = Image("Timer", card, Palette::Ink, {540, 116}, {x, 70});
  pill->raycastTarget = false;
  UiKit::Icon("Icon", pill->rectTransform(), "icon_clock", {.size = {86, 86}, .position = {-200, 0}});
  panel->_timerFree = UiKit::Display("Text", pill->rectTransform(), {.size = {400, 100}, .position = {44, 0}}, "Free spin",
                                     54, Palette::Cream, true);
  panel->_freeButton =
      ActionButton("FreeSpin", card, {.size = {540, 170}, .position = {x, -170}}, Palette::Green, "icon_wheel", "SPIN FREE");
  panel->_videosButton =
      ActionButton("AdSpin", card, {.size = {540, 170}, .position = {x, -170}}, Palette::Purple, "icon_ad", "SPIN  +2");
  UiKit::Icon("Diamond", panel->_videosButton->Rect(), "icon_diamond", {.size = {70, 70}, .position = {210, 0}});
  panel->_videosButton->gameObject()->SetActive(false);
  return panel;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Daily reward

constexpr glm::vec2 kDayCard{220, 340};
constexpr float kDayGap = 18;

// What a day gives, as the card shows it: an icon per currency with its amount.
void DayContents(RectTransform* card, const DayReward& day) {
  auto amount = [&](const std::string& icon, int value, float y, float iconSize) {
    UiKit::Icon("Icon", card, icon, {.size = {iconSize, iconSize}, .position = {0, y + 16}});
    Text* label = Label("Amount", card, "+" + std::to_string(value), 40, Palette::Ink, {200, 52},
                        {0, y - iconSize / 2 - 8}, TextAnchor::MiddleCenter, true);
    label->wrap = false;
  };
  if (day.coin > 0 && day.crystale > 0) {
    amount("icon_coin", day.coin, 48, 66);
    amount("icon_diamond", day.crystale, -66, 66);
  } else if (day.coin > 0) {
    amount("icon_coin", day.coin, 0, 120);
  } else if (day.crystale > 0) {
    amount("icon_diamond", day.crystale, 0, 120);
  } else {
    amount("icon_gift", 1, 0, 120);
  }
}

DayRewardUI* DayCard(RectTransform* parent, int index, int count, const DayReward& day) {
  float width = count * kDayCard.x + (count - 1) * kDayGap;
  glm::vec2 position{-width / 2 + kDayCard.x / 2 + index * (kDayCard.x + kDayGap), 50};
  bool last = index == count - 1;
  RectTransform* card = UiKit::Group("Day" + std::to_string(index), parent, {.size = kDayCard, .position = position});
  UiImage* border = card->gameObject()->AddComponent<UiImage>();
  border->color = Palette::Ink;
  border->raycastTarget = false;
  // The streak's last day is the big one: a gold card.
  Image("Face", card, last ? Palette::Gold : Palette::Cream, kDayCard - glm::vec2(12, 12))->raycastTarget = false;
  Text* title = Label("Title", card, "DAY " + std::to_string(index + 1), 38, last ? Palette::Ink : Palette::Purple,
                      {200, 56}, {0, kDayCard.y / 2 - 42}, TextAnchor::MiddleCenter, true);
  title->wrap = false;
  RectTransform* contents = UiKit::Group("Contents", card, {.size = kDayCard, .position = {0, -16}});
  DayContents(contents, day);

  // The marks, where the card's component finds them.
  RectTransform* marks = UiKit::Group("Reward", card, {.size = kDayCard});
  RectTransform* canGet = UiKit::Group("CanGet", marks, {.size = kDayCard});
  for (glm::vec4 bar : {glm::vec4(0, kDayCard.y / 2, kDayCard.x + 16, 12), glm::vec4(0, -kDayCard.y / 2, kDayCard.x + 16, 12),
                        glm::vec4(-kDayCard.x / 2, 0, 12, kDayCard.y + 16), glm::vec4(kDayCard.x / 2, 0, 12, kDayCard.y + 16)}) {
    Image("Glow", canGet, Palette::Yellow, {bar.z, bar.w}, {bar.x, bar.y})->raycastTarget = false;
  }
  UiImage* today = Image("Today", canGet, Palette::Green, {180, 52}, {0, -kDayCard.y / 2 + 4});
  today->raycastTarget = false;
  Caption(today->rectTransform(), "TODAY", 34, {170, 48}, {0, 0});
  canGet->gameObject()->SetActive(false);
  RectTransform* claimed = UiKit::Group("Claimed", marks, {.size = kDayCard});
  Image("Veil", claimed, Palette::Ink.WithAlpha(0.55f), kDayCard)->raycastTarget = false;
  Disc("Check", claimed, Palette::Green, 110);
  Caption(claimed, "\u2713", 80, {110, 110}, {0, 0});
  claimed->gameObject()->SetActive(false);
  RectTransform* burst = UiKit::Group("Get_rewardEFF", card, {.size = {360, 360}});
  burst->gameObject()->SetActive(false);
  for (int i = 0; i < 8; ++i) {
    float a = glm::radians(45.0f * i);
    UiKit::Icon("Star", burst, "icon_star", {.size = {64, 64}, .position = {150 * std::sin(a), 150 * std::cos(a)}});
  }
  burst->gameObject()->AddComponent<ClaimBurstUI>();

  auto* item = card->gameObject()->AddComponent<DayRewardUI>();
  item->coin = day.coin;
  item->crystale = day.crystale;
  item->skin = day.skin;
  item->FindMarks();
  return item;
}

}  // namespace

PanelRewardUI* BuildDailyReward(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelRewardUI>("PanelReward", canvas, {.cardSize = {1780, 900}, .title = "DAILY REWARD"});
  RectTransform* card = panel->Rect();
  const int count = static_cast<int>(economy.daily.size());
  for (int i = 0; i < count; ++i) panel->dayRewardUIs.push_back(DayCard(card, i, count, economy.daily[i]));
  Text* note = Label("Note", card, "Come back every day for a bigger reward.\nMiss more than three days and the streak starts over.",
                     32, Palette::InkSoft, {1500, 90}, {0, -195});
  note->wrap = true;
  panel->_claimButton =
      ActionButton("Claim", card, {.size = {460, 140}, .position = {-260, -330}}, Palette::Green, "icon_gift", "CLAIM");
  panel->_claimX2Button =
      ActionButton("ClaimX2", card, {.size = {460, 140}, .position = {260, -330}}, Palette::Purple, "icon_ad", "CLAIM x2");
  return panel;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Flights

// Coins cross the screen in about half a second and burst up to a third of the card's height.
constexpr float kFlightSpeed = 1700;
constexpr float kFlightBurst = 260;
constexpr int kFlightSprites = 20;

PanelCoinEffect* Flight(const std::string& name, RectTransform* parent, const std::string& icon, ButtonCurrencyUI* counter) {
  RectTransform* layer = Fill(name, parent);
  auto* fx = layer->gameObject()->AddComponent<PanelCoinEffect>();
  for (int i = 0; i < kFlightSprites; ++i) {
    UiImage* sprite = UiKit::Icon("Sprite", layer, icon, {.size = {78, 78}});
    sprite->transform().localScale = glm::vec3(0.0f);
    fx->_effectCoin.push_back(&sprite->transform());
  }
  fx->_tragteCoin = counter->Rect()->transform().Find("Icon");
  fx->_effectSpeed = kFlightSpeed;
  fx->_effectForce = kFlightBurst;
  fx->_counter = counter->gameObject();
  counter->gameObject()->SetActive(false);
  return fx;
}

// A counter of the flight layer: the menu's counter, in the same place, that only shows.
ButtonCurrencyUI* FlightCounter(const std::string& name, RectTransform* parent, glm::vec2 position,
                                DataManager::Datatype type, const std::string& icon, Color plus) {
  ButtonCurrencyUI* counter = MenuBuilder::CurrencyButton(name, parent, position, type, icon, plus);
  for (UiImage* image : counter->gameObject()->GetComponentsInChildren<UiImage>(true)) image->raycastTarget = false;
  return counter;
}

}  // namespace

void BuildPanels(UIManager* ui, RectTransform* canvas) {
  EconomyCatalogue economy;
  if (!economy.LoadAsset()) economy = EconomyCatalogue{};
  // The wheel is set up first: on a first start its free spin is there at once and nothing
  // pops up over the menu; the daily reward (which reads the stamp the wheel stored) first
  // opens a day later.
  PanelLuckyWheelUI* wheel = BuildLuckyWheel(canvas, economy);
  BuildDailyReward(canvas, economy);
  if (UIMain* menu = ui ? ui->_tutoWindow : nullptr) menu->_popupLockWheelUI = wheel;
}

void BuildFlights(UIManager* ui, RectTransform* canvas) {
  RectTransform* safe = UiKit::Group("Flights", canvas, {.size = kSafeArea});
  // The counters stand where the menu's do, so a flight ends on the same spot over the menu,
  // over a dimmed panel and in a level alike.
  RectTransform* currency = UiKit::Group("Currency", safe, {.size = {760, 130}, .anchor = {1, 1}, .pivot = {1, 1}});
  ButtonCurrencyUI* coins = FlightCounter("Coins", currency, {-400, 0}, DataManager::Datatype::Coin, "icon_coin", Palette::Gold);
  ButtonCurrencyUI* diamonds =
      FlightCounter("Diamonds", currency, {-24, 0}, DataManager::Datatype::Crystal, "icon_diamond", Palette::Purple);
  PanelCoinEffect* coinFlight = Flight("CoinFlight", safe, "icon_coin", coins);
  PanelCoinEffect* crystalFlight = Flight("CrystalFlight", safe, "icon_diamond", diamonds);
  if (ui) {
    ui->_panelCoinEffect = coinFlight;
    ui->_panelCrystalEffect = crystalFlight;
  }
}

}  // namespace EconomyPanels
