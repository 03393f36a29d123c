#include "game/scenes/EconomyPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "game/core/Texts.h"
#include "game/economy/ClaimBurstUI.h"
#include "game/economy/DayRewardUI.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/ItemSkinShopUI.h"
#include "game/economy/PageSwipeUI.h"
#include "game/economy/PanelBuyCurrencyUI.h"
#include "game/economy/PanelNewRewardUI.h"
#include "game/economy/PanelSkinUI.h"
#include "game/economy/SkinShowUI.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/economy/PanelLuckyWheelUI.h"
#include "game/economy/PanelRewardUI.h"
#include "game/scenes/EconomyArt.h"
#include "game/scenes/MenuBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonCurrencyUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/ProgressBarTextUI.h"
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
Text* Caption(RectTransform* parent, const std::string& text, float size, glm::vec2 box, glm::vec2 position,
              Texts::Args args = {}) {
  Text* label = OneLine(Label("Caption", parent, "", size, Palette::Cream, box, position, TextAnchor::MiddleCenter, true));
  Texts::Set(label, text, std::move(args));
  label->outlineWidth = 3.0f;
  return label;
}

// A wide action button with an icon on its left, a caption and, when given, a small icon after
// the caption (the diamond of a bonus).
ButtonUI* ActionButton(const std::string& name, RectTransform* parent, const Place& place, Color color,
                       const std::string& icon, const std::string& caption, float fontSize = 50,
                       const std::string& trailingIcon = "", Texts::Args args = {}) {
  ButtonUI* button = UiKit::Button(name, parent, place, color);
  float iconSize = place.size.y - 46;
  UiKit::Icon("Icon", button->Rect(), icon, {.size = {iconSize, iconSize}, .position = {-place.size.x / 2 + iconSize / 2 + 26, 0}});
  float trailing = trailingIcon.empty() ? 0.0f : 84.0f;
  float width = place.size.x - iconSize - 60 - trailing;
  Caption(button->Rect(), caption, fontSize, {width, place.size.y - 20}, {iconSize / 2 + 10 - trailing / 2, 0}, std::move(args));
  if (!trailingIcon.empty()) {
    UiKit::Icon("Trailing", button->Rect(), trailingIcon, {.size = {70, 70}, .position = {place.size.x / 2 - 60, 0}});
  }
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

namespace {

// ---------------------------------------------------------------------------------------------
// Daily reward

constexpr glm::vec2 kDayCard{220, 340};
constexpr float kDayGap = 18;

// What a day gives, as the card shows it: an icon per currency with its amount.
void DayContents(RectTransform* card, const DayReward& day) {
  auto amount = [&](const std::string& icon, int value, float y, float iconSize) {
    UiKit::Icon("Icon", card, icon, {.size = {iconSize, iconSize}, .position = {0, y + 16}});
    Text* label = OneLine(Label("Amount", card, "", 40, Palette::Ink, {200, 52}, {0, y - iconSize / 2 - 8},
                                TextAnchor::MiddleCenter, true));
    Texts::Set(label, "daily.amount", {{"n", value}});
  };
  if (day.coin > 0 && day.crystal > 0) {
    amount("icon_coin", day.coin, 48, 66);
    amount("icon_diamond", day.crystal, -66, 66);
  } else if (day.coin > 0) {
    amount("icon_coin", day.coin, 0, 120);
  } else if (day.crystal > 0) {
    amount("icon_diamond", day.crystal, 0, 120);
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
  Text* title = Label("Title", card, "", 38, last ? Palette::Ink : Palette::Purple,
                      {200, 56}, {0, kDayCard.y / 2 - 42}, TextAnchor::MiddleCenter, true);
  Texts::Set(OneLine(title), "daily.day", {{"n", index + 1}});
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
  Caption(today->rectTransform(), "daily.today", 34, {170, 48}, {0, 0});
  canGet->gameObject()->SetActive(false);
  RectTransform* claimed = UiKit::Group("Claimed", marks, {.size = kDayCard});
  Image("Veil", claimed, Palette::Ink.WithAlpha(0.55f), kDayCard)->raycastTarget = false;
  Disc("Check", claimed, Palette::Green, 110);
  Caption(claimed, "daily.claimed", 80, {110, 110}, {0, 0});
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
  item->crystal = day.crystal;
  item->skin = day.skin;
  item->FindMarks();
  return item;
}

}  // namespace

PanelRewardUI* BuildDailyReward(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelRewardUI>("PanelReward", canvas, {.cardSize = {1780, 900}, .title = "daily.title"});
  // A closed card is switched off: nothing of it is drawn or updated while it is away.
  panel->_hideClosedCard = true;
  RectTransform* card = panel->Rect();
  const int count = static_cast<int>(economy.daily.size());
  for (int i = 0; i < count; ++i) panel->dayRewardUIs.push_back(DayCard(card, i, count, economy.daily[i]));
  Text* note = Label("Note", card, "daily.note",
                     32, Palette::InkSoft, {1500, 90}, {0, -195});
  note->wrap = true;
  note->shrinkLinesToFit = true;
  panel->_claimButton =
      ActionButton("Claim", card, {.size = {460, 140}, .position = {-260, -330}}, Palette::Green, "icon_gift", "daily.claim");
  panel->_claimX2Button =
      ActionButton("ClaimX2", card, {.size = {460, 140}, .position = {260, -330}}, Palette::Purple, "icon_ad", "daily.claimDouble");
  return panel;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Skin shop

constexpr glm::vec2 kShopCard{1840, 1040};
constexpr float kShopBand = 120;
constexpr float kItemSize = 200;
constexpr float kItemGap = 26;
constexpr glm::vec2 kViewport{940, 760};
constexpr float kViewportX = 300;
constexpr float kViewportY = -10;
constexpr float kPreviewX = -590;
constexpr Color kLegend = Color::FromHex(0xd8408f);

struct PageLook {
  const char* title;
  Color frame;
};
const PageLook kPages[PanelSkinUI::kPages] = {
    {"shop.pageCoins", Palette::Gold}, {"shop.pageDiamonds", Palette::Purple}, {"shop.pageLegend", kLegend}};

// A bold outline of four bars around a rectangle of a size (focus and highlight marks).
RectTransform* Outline(const std::string& name, RectTransform* parent, glm::vec2 size, float width, Color color) {
  RectTransform* group = UiKit::Group(name, parent, {.size = size});
  for (glm::vec4 bar : {glm::vec4(0, size.y / 2, size.x + width, width), glm::vec4(0, -size.y / 2, size.x + width, width),
                        glm::vec4(-size.x / 2, 0, width, size.y + width), glm::vec4(size.x / 2, 0, width, size.y + width)}) {
    Image("Bar", group, color, {bar.z, bar.w}, {bar.x, bar.y})->raycastTarget = false;
  }
  return group;
}

ItemSkinShopUI* ShopItem(RectTransform* page, int page_, int slot) {
  int col = slot % 3, row = slot / 3;
  float grid = 3 * kItemSize + 2 * kItemGap;
  glm::vec2 position{-grid / 2 + kItemSize / 2 + col * (kItemSize + kItemGap), 210 - row * (kItemSize + kItemGap) - 40};
  int index = page_ * PanelSkinUI::kItemsPerPage + slot;
  auto* button = UiKit::ButtonAs<ButtonUI>("Item" + std::to_string(index), page, {.size = {kItemSize, kItemSize}, .position = position},
                                           kPages[page_].frame);
  RectTransform* rect = button->Rect();
  auto* item = rect->gameObject()->AddComponent<ItemSkinShopUI>();
  item->idItem = index;
  item->skinTab = page_ + 1;
  item->frame = rect->transform().Find("Face")->gameObject()->GetComponent<UiImage>();
  item->coinFrame = {.color = Palette::Gold};
  item->diamondFrame = {.color = Palette::Purple};
  item->legendFrame = {.color = kLegend};
  item->unlockSkin = {.color = Palette::Cream};
  item->bgIcon = Image("Background", rect, Palette::InkSoft, {kItemSize - 36, kItemSize - 36});
  item->bgIcon->raycastTarget = false;
  item->icon = UiKit::Icon("Icon", rect, "look_skin00", {.size = {kItemSize - 40, kItemSize - 40}});
  RectTransform* lock = UiKit::Group("Lock", rect, {.size = {kItemSize, kItemSize}});
  Image("Veil", lock, Palette::Ink.WithAlpha(0.35f), {kItemSize - 36, kItemSize - 36})->raycastTarget = false;
  UiKit::Icon("LockIcon", lock, "icon_lock", {.size = {72, 72}, .position = {kItemSize / 2 - 46, -kItemSize / 2 + 46}});
  item->iconLock = lock->gameObject();
  UiImage* check = Disc("Selected", rect, Palette::Green, 56, {kItemSize / 2 - 34, kItemSize / 2 - 34});
  Caption(check->rectTransform(), "shop.selected", 40, {56, 56}, {0, 0});
  item->iconSelected = check->gameObject();
  UiImage* inUse = Image("InUse", rect, Palette::Green, {176, 42}, {0, -kItemSize / 2 + 22});
  inUse->raycastTarget = false;
  Caption(inUse->rectTransform(), "shop.inUse", 28, {170, 40}, {0, 0});
  item->selected = inUse->gameObject();
  item->selection = Outline("Focus", rect, {kItemSize + 14, kItemSize + 14}, 12, Palette::Yellow)->gameObject();
  item->selection->SetActive(false);
  button->Init([item] { item->SelectClick(); });
  return item;
}

// A lottery or ad button under the preview: an icon and a caption.
ButtonUI* OfferButton(const std::string& name, RectTransform* card, Color color, const std::string& icon,
                      const std::string& caption, Texts::Args args = {}) {
  return ActionButton(name, card, {.size = {520, 140}, .position = {kPreviewX, -420}}, color, icon, caption, 54, "",
                      std::move(args));
}

}  // namespace

PanelSkinUI* BuildSkinShop(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelSkinUI>("PanelSkin", canvas, {.cardSize = kShopCard});
  // A closed card is switched off: nothing of it is drawn or updated while it is away.
  panel->_hideClosedCard = true;
  RectTransform* card = panel->Rect();
  panel->coinLotteryPrice = economy.coinLotteryPrice;
  panel->crystalLotteryPrice = economy.crystalLotteryPrice;
  panel->firstAdsTarget = economy.firstAdsTarget;

  // The band: the title on the left, the player's coins and diamonds (a tap opens the currency
  // panel over the shop), the close button in the corner.
  UiImage* band = Image("TitleBand", card, Palette::Purple, {kShopCard.x - 12, kShopBand}, {0, kShopCard.y / 2 - 6 - kShopBand / 2});
  band->raycastTarget = false;
  Text* title = OneLine(Label("Title", band->rectTransform(), "shop.title", 64, Palette::Cream, {600, 110}, {-560, 0},
                              TextAnchor::MiddleCenter, true));
  title->outlineWidth = 3.0f;
  RectTransform* wallet = UiKit::Group("Currency", band->rectTransform(), {.size = {760, 110}, .position = {-140, 0}, .anchor = {1, 0.5f}, .pivot = {1, 0.5f}});
  MenuBuilder::CurrencyButton("Coins", wallet, {-400, 0}, DataManager::Datatype::Coin, "icon_coin", Palette::Gold);
  MenuBuilder::CurrencyButton("Diamonds", wallet, {-24, 0}, DataManager::Datatype::Crystal, "icon_diamond", Palette::Purple);
  // The close button drawn by the panel layout sits under the band: bring it back on top.
  if (panel->_closeButtonUI) panel->_closeButtonUI->transform().SetAsLastSibling();

  // The preview of the skin in focus, its ads progress and the page's offer.
  UiImage* stage = Image("Preview", card, Palette::Ink, {560, 620}, {kPreviewX, 90});
  stage->raycastTarget = false;
  UiImage* floor = Image("Floor", stage->rectTransform(), Color::FromHex(0xe9d3b0), {540, 600});
  floor->raycastTarget = false;
  auto* show = stage->gameObject()->AddComponent<SkinShowUI>();
  RectTransform* body = UiKit::Group("Body", floor->rectTransform(), {.size = {460, 540}, .position = {0, -10}});
  show->_skeletonGraphic = body->gameObject()->AddComponent<AnimatedSkeletonUI>();
  show->_skeletonGraphic->SetDataAsset("skeletons/character.json");
  show->_skeletonGraphic->SetAnimation("idle", true);
  show->_progressAds = UiKit::ProgressBarText("AdsProgress", card, {.size = {500, 60}, .position = {kPreviewX, -280}}, Palette::Green);
  show->_progressAds->gameObject()->SetActive(false);
  panel->_skinShow = show;
  panel->_randomCoin = OfferButton("RandomCoin", card, Palette::Gold, "icon_coin", "number", {{"n", economy.coinLotteryPrice}});
  panel->_randomCrystal = OfferButton("RandomCrystal", card, Palette::Purple, "icon_diamond", "number",
                                      {{"n", economy.crystalLotteryPrice}});
  panel->_watchAds = OfferButton("WatchAds", card, Palette::Green, "icon_ad", "shop.watch");
  panel->_randomCrystal->gameObject()->SetActive(false);
  panel->_watchAds->gameObject()->SetActive(false);

  // Three pages side by side in a clipped scroll view; arrows, dots and the page's offer in words.
  RectTransform* viewport = UiKit::Group("Pages", card, {.size = kViewport, .position = {kViewportX, kViewportY}});
  viewport->gameObject()->AddComponent<RectMask>();
  auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
  // Pages turn a page at a time, by the arrows or by a swipe anywhere over them.
  scroll->horizontal = false;
  panel->pageSwipe = viewport->gameObject()->AddComponent<PageSwipeUI>();
  UiImage* catcher = viewport->gameObject()->AddComponent<UiImage>();
  catcher->color = Palette::Ink.WithAlpha(0.0f);
  RectTransform* content = RectTransform::Create("Content", viewport,
                                                 {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                                  .sizeDelta = {kViewport.x * PanelSkinUI::kPages, kViewport.y}});
  scroll->SetContent(content);
  panel->scrollRect = scroll;
  for (int p = 0; p < PanelSkinUI::kPages; ++p) {
    RectTransform* page = UiKit::Group("Page" + std::to_string(p), content,
                                       {.size = kViewport, .position = {kViewport.x * (p + 0.5f), 0}, .anchor = {0, 0.5f}});
    Text* heading = OneLine(Label("Heading", page, kPages[p].title, 48, kPages[p].frame, {800, 70}, {0, kViewport.y / 2 - 45},
                                  TextAnchor::MiddleCenter, true));
    heading->outlineWidth = 2.5f;
    heading->outlineColor = Palette::Ink;
    for (int slot = 0; slot < PanelSkinUI::kItemsPerPage; ++slot) ShopItem(page, p, slot);
  }
  auto arrow = [&](const char* name, float x, float turn) {
    ButtonUI* button = UiKit::Button(name, card, {.size = {110, 170}, .position = {x, kViewportY}}, Palette::Teal);
    UiImage* icon = UiKit::Icon("Icon", button->Rect(), "goal_arrow", {.size = {84, 84}});
    icon->transform().SetLocalEulerAngles({0, 0, turn});
    return button;
  };
  panel->leftScroll = arrow("Left", kViewportX - kViewport.x / 2 - 70, 180);
  panel->rightScroll = arrow("Right", kViewportX + kViewport.x / 2 + 70, 0);
  for (int p = 0; p < PanelSkinUI::kPages; ++p) {
    glm::vec2 at{kViewportX + (p - 1) * 56.0f, -kShopCard.y / 2 + 90};
    Disc("Dot", card, Palette::InkSoft.WithAlpha(0.5f), 30, at);
    panel->dots.push_back(Disc("DotOn" + std::to_string(p), card, kPages[p].frame, 36, at)->gameObject());
  }
  panel->pageHint = UiKit::Display("Hint", card, {.size = {1100, 50}, .position = {kViewportX, -kShopCard.y / 2 + 44}}, "", 32,
                                   Palette::InkSoft, true);
  OneLine(panel->pageHint->_displayText);
  return panel;
}

PanelNewRewardUI* BuildNewReward(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelNewRewardUI>("PanelNewReward", canvas,
                                               {.cardSize = {1000, 860}, .title = "newSkin.title", .scale = true});
  // A closed card is switched off: nothing of it is drawn or updated while it is away.
  panel->_hideClosedCard = true;
  panel->_move = false;
  RectTransform* card = panel->Rect();
  panel->_bonusCrystals = economy.newRewardBonusCrystals;
  // The won skin, standing in a burst of stars.
  RectTransform* skin = UiKit::Group("RewardSkin", card, {.size = {900, 520}, .position = {0, 60}});
  for (int i = 0; i < 10; ++i) {
    float a = glm::radians(36.0f * i);
    UiKit::Icon("Star", skin, "icon_star", {.size = {60, 60}, .position = {300 * std::sin(a), 20 + 210 * std::cos(a)}});
  }
  Disc("Glow", skin, Palette::Yellow.WithAlpha(0.55f), 420, {0, 10});
  RectTransform* body = UiKit::Group("Body", skin, {.size = {380, 460}, .position = {0, 0}});
  panel->_skeletonGraphic = body->gameObject()->AddComponent<AnimatedSkeletonUI>();
  panel->_skeletonGraphic->SetDataAsset("skeletons/character.json");
  panel->_skeletonGraphic->SetAnimation("idle", true);
  panel->_objRewardSkin = skin->gameObject();
  // The currency form (a coin or diamond with its amount).
  RectTransform* currency = UiKit::Group("RewardCurrency", card, {.size = {600, 420}, .position = {0, 60}});
  panel->_imageRewardCurrency = UiKit::Icon("Icon", currency, "icon_coin", {.size = {260, 260}, .position = {0, 60}});
  panel->_currencyCoin = panel->_imageRewardCurrency->sprite;
  panel->_currencyCrystal = Sprite::Load("art/icon_diamond.png");
  panel->_rewardQuantityText = UiKit::Display("Quantity", currency, {.size = {500, 110}, .position = {0, -150}}, "", 80,
                                              Palette::Ink, true);
  panel->_objRewardCurrency = currency->gameObject();
  currency->gameObject()->SetActive(false);
  OneLine(Label("Note", card, "newSkin.note", 38, Palette::Ink, {900, 60}, {0, -230}));
  panel->_claimAdsButton = ActionButton("ClaimAds", card, {.size = {600, 140}, .position = {0, -340}}, Palette::Purple,
                                        "icon_ad", "newSkin.bonus", 50, "icon_diamond", {{"n", economy.newRewardBonusCrystals}});
  return panel;
}

PanelBuyCurrencyUI* BuildCurrency(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelBuyCurrencyUI>("PanelBuyCurrency", canvas, {.cardSize = {1300, 800}, .title = "gifts.title"});
  // A closed card is switched off: nothing of it is drawn or updated while it is away.
  panel->_hideClosedCard = true;
  RectTransform* card = panel->Rect();
  panel->freeCoins = economy.freeCoins;
  panel->freeCoinsFlight = economy.freeCoinsFlight;
  panel->freeCoinsCrystals = economy.freeCoinsCrystals;
  panel->freeCrystals = economy.freeCrystals;
  auto offer = [&](const char* name, float x, const std::string& icon, int amount, const std::string& extra,
                   Texts::Args extraArgs) {
    RectTransform* tile = UiKit::Group(name, card, {.size = {540, 520}, .position = {x, -40}});
    UiImage* border = tile->gameObject()->AddComponent<UiImage>();
    border->color = Palette::Ink;
    border->raycastTarget = false;
    Image("Face", tile, Palette::Cream, {528, 508})->raycastTarget = false;
    UiKit::Icon("Icon", tile, icon, {.size = {200, 200}, .position = {0, 120}});
    Text* label = OneLine(Label("Amount", tile, "", 72, Palette::Ink, {500, 90}, {0, -20}, TextAnchor::MiddleCenter, true));
    Texts::Set(label, "gifts.amount", {{"n", amount}});
    Texts::Set(OneLine(Label("Extra", tile, "", 34, Palette::InkSoft, {500, 50}, {0, -80})), extra, std::move(extraArgs));
    return ActionButton("Watch", tile, {.size = {440, 130}, .position = {0, -175}}, Palette::Green, "icon_ad", "gifts.free");
  };
  panel->_adsButtonFreeCoin =
      offer("FreeCoins", -300, "icon_coin", economy.freeCoins, economy.freeCoinsCrystals > 0 ? "gifts.andDiamonds" : "gifts.coins",
            {{"n", economy.freeCoinsCrystals}});
  panel->_adsButtonFreeCrystal = offer("FreeDiamonds", 300, "icon_diamond", economy.freeCrystals, "gifts.diamonds", {});
  OneLine(Label("Note", card, "gifts.note", 36, Palette::InkSoft, {1100, 60}, {0, -350}));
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
    sprite->gameObject()->SetActive(false);
    fx->_effectCoin.push_back(&sprite->transform());
  }
  fx->_targetCoin = counter->Rect()->transform().Find("Icon");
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
  PanelSkinUI* shop = BuildSkinShop(canvas, economy);
  // Over the shop: the won skin, then the currency panel (its counters open it).
  shop->newRewardPanel = BuildNewReward(canvas, economy);
  PanelBuyCurrencyUI* currency = BuildCurrency(canvas, economy);
  if (!ui) return;
  ui->_panelNewReward = shop->newRewardPanel;
  ui->_panelBuyCurrency = currency;
  if (UIMain* menu = ui->_tutoWindow) {
    menu->_popupLockWheelUI = wheel;
    menu->_skinPanelUI = shop;
  }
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
