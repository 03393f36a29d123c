/*
 * Assembles the skin shop as one tree of UI objects and hands the parts that PanelSkinUI works
 * with to its fields. BuildSkinShop makes the card, then the title band, the preview with its
 * offers, and the scrolling pages, which ShopItem fills with item buttons. Prices and the ads
 * target are taken from the economy catalogue once, at build time. Siblings made later are drawn
 * over earlier ones, so the order of the calls matters.
 */
#include "game/scenes/SkinShopPanel.h"

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "game/core/Texts.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/ItemSkinShopUI.h"
#include "game/economy/PageSwipeUI.h"
#include "game/economy/PanelSkinUI.h"
#include "game/economy/SkinShowUI.h"
#include "game/scenes/EconomyPanelKit.h"
#include "game/scenes/MenuBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/ProgressBarTextUI.h"

using namespace hush;
using namespace SceneKit;

namespace EconomyPanels {
namespace {

// These sizes and positions fit together inside the card, which reaches 920 by 520 units from its
// centre. The viewport spans x from -170 to 770 and the 560-wide preview from -870 to -310, with
// the left arrow in the space between.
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
// Indexed by page number, so the order here is the order of the pages. Raising PanelSkinUI::kPages
// without adding a row leaves a null title, which must not reach the std::string that Label takes.
const PageLook kPages[PanelSkinUI::kPages] = {
    {"shop.pageCoins", Palette::Gold}, {"shop.pageDiamonds", Palette::Purple}, {"shop.pageLegend", kLegend}};

// A bold outline of four bars around a rectangle of a size (focus and highlight marks).
RectTransform* Outline(const std::string& name, RectTransform* parent, glm::vec2 size, float width, Color color) {
  RectTransform* group = UiKit::Group(name, parent, {.size = size});
  // Each vec4 holds a bar's centre in x and y and its size in z and w. The bars are longer by
  // their own width so that the corners are filled: size 214 and width 12 give top and bottom bars
  // of 226 by 12 at y 107 and -107.
  for (glm::vec4 bar : {glm::vec4(0, size.y / 2, size.x + width, width), glm::vec4(0, -size.y / 2, size.x + width, width),
                        glm::vec4(-size.x / 2, 0, width, size.y + width), glm::vec4(size.x / 2, 0, width, size.y + width)}) {
    Image("Bar", group, color, {bar.z, bar.w}, {bar.x, bar.y})->raycastTarget = false;
  }
  return group;
}

ItemSkinShopUI* ShopItem(RectTransform* page, int page_, int slot) {
  int col = slot % 3, row = slot / 3;
  float grid = 3 * kItemSize + 2 * kItemGap;
  // The grid is 652 units wide, so the three columns are centred at x -226, 0 and 226. Rows start
  // at y 170, which leaves room for the heading, and step down by 226.
  glm::vec2 position{-grid / 2 + kItemSize / 2 + col * (kItemSize + kItemGap), 210 - row * (kItemSize + kItemGap) - 40};
  // Item numbers run on from page to page: with nine items a page, slot 4 of page 1 is item 13.
  // Pages count from 0 here but from 1 in skinTab.
  int index = page_ * PanelSkinUI::kItemsPerPage + slot;
  auto* button = UiKit::ButtonAs<ButtonUI>("Item" + std::to_string(index), page, {.size = {kItemSize, kItemSize}, .position = position},
                                           kPages[page_].frame);
  RectTransform* rect = button->Rect();
  auto* item = rect->gameObject()->AddComponent<ItemSkinShopUI>();
  item->idItem = index;
  item->skinTab = page_ + 1;
  // Relies on ButtonAs having made a child called "Face" that carries a UiImage; renaming that
  // child breaks this lookup.
  item->frame = rect->transform().Find("Face")->gameObject()->GetComponent<UiImage>();
  item->coinFrame = {.color = Palette::Gold};
  item->diamondFrame = {.color = Palette::Purple};
  item->legendFrame = {.color = kLegend};
  item->unlockSkin = {.color = Palette::Cream};
  // The children go in from back to front: background, skin icon, lock veil, marks, focus outline.
  // Moving one of these blocks changes what covers what.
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
  // Only the focus outline starts hidden; the lock, the selected mark and the in-use strip leave
  // this function active.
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
  // The offer captions further down show these same two catalogue prices. Change the source in
  // both places, or a button shows one price while the panel holds another.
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
  // Anchor and pivot are both on the right edge, so the group ends 140 units before the end of the
  // band and leaves the corner to the close button.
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
  // All three offers stand on the same spot, so only one may show at a time. The coin lottery
  // stays on, in step with the coin page, which comes first.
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
  // Fully transparent, but its raycastTarget is not turned off as it is for the plain pictures, so
  // a swipe that begins in a gap between items still lands on the viewport.
  catcher->color = Palette::Ink.WithAlpha(0.0f);
  // Held by its left edge at the left edge of the viewport and as wide as all the pages, 2820
  // units for three. At offset zero the first page fills the view; 940 units further left brings
  // in the second.
  RectTransform* content = RectTransform::Create("Content", viewport,
                                                 {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                                  .sizeDelta = {kViewport.x * PanelSkinUI::kPages, kViewport.y}});
  scroll->SetContent(content);
  panel->scrollRect = scroll;
  for (int p = 0; p < PanelSkinUI::kPages; ++p) {
    // Pages are one viewport wide and centred half a width past their left edge, at 470, 1410 and
    // 2350 units from the left of the content.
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
    // The middle dot sits on the viewport's centre line, which gives x 244, 300 and 356. The 1
    // subtracted here centres the row for three pages only.
    glm::vec2 at{kViewportX + (p - 1) * 56.0f, -kShopCard.y / 2 + 90};
    Disc("Dot", card, Palette::InkSoft.WithAlpha(0.5f), 30, at);
    // At 36 units against 30 it covers the grey disc beneath, which shows again when this one is
    // switched off. Only the coloured discs go into dots, in page order.
    panel->dots.push_back(Disc("DotOn" + std::to_string(p), card, kPages[p].frame, 36, at)->gameObject());
  }
  panel->pageHint = UiKit::Display("Hint", card, {.size = {1100, 50}, .position = {kViewportX, -kShopCard.y / 2 + 44}}, "", 32,
                                   Palette::InkSoft, true);
  OneLine(panel->pageHint->_displayText);
  return panel;
}

}  // namespace EconomyPanels
