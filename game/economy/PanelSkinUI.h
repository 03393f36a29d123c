#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/PanelUI.h"

namespace hush {
class GameObject;
class ScrollRect;
}  // namespace hush
class ButtonUI;
class DataValue;
class DisplayUI;
class ItemSkinShopUI;
class ListSkin;
class PageSwipeUI;
class PanelNewRewardUI;
class SkinIdIcon;
class SkinShowUI;

/// The skin shop: three scrolled pages of nine skins with a large preview of the skin in
/// focus. Page 0 sells a random locked skin of the page for coins, page 1 for crystals, and on
/// page 2 the skin in focus is unlocked by watching rewarded ads. Tapping an item puts it in
/// focus and selects it; what the player wears in levels is always an owned skin.
class PanelSkinUI : public PanelUI {
 public:
  static constexpr int kPages = 3;
  static constexpr int kItemsPerPage = 9;

  /// Holds the three pages.
  hush::ScrollRect* scrollRect = nullptr;
  /// Page dots, one per page; only the current page's shows.
  std::vector<hush::GameObject*> dots;
  /// Scroll position of each page.
  std::vector<float> normalizedPos{0.0f, 0.5f, 1.0f};
  ButtonUI* leftScroll = nullptr;
  ButtonUI* rightScroll = nullptr;
  SkinShowUI* _skinShow = nullptr;
  /// Lottery for coins (page 0).
  ButtonUI* _randomCoin = nullptr;
  /// Lottery for crystals (page 1).
  ButtonUI* _randomCrystal = nullptr;
  /// An ad for the skin in focus (page 2).
  ButtonUI* _watchAds = nullptr;
  /// Every item under the panel, in scene order: item i shows skin i.
  std::vector<ItemSkinShopUI*> _itemSkinShopUIs;
  /// Current page, 0 to 2.
  int _indexPanel = 0;
  /// Ads the skin in focus needs, or -1 where ads do not apply.
  int _targetAdsCount = -1;
  /// The skin in focus.
  SkinIdIcon* _selectSkinShow = nullptr;

  /// Prices: the player needs more than the price to draw.
  int coinLotteryPrice = 1500;
  int crystalLotteryPrice = 5;
  /// Ads the first ad-page skin takes; one more for each ad-page skin owned.
  int firstAdsTarget = 5;
  /// Shows a skin won by a lottery or by ads (optional).
  PanelNewRewardUI* newRewardPanel = nullptr;
  /// A swipe over the pages turns them as the arrows do (optional).
  PageSwipeUI* pageSwipe = nullptr;
  /// What the current page offers, in words (optional).
  DisplayUI* pageHint = nullptr;

  /// Collects the items, fills them, follows the catalogue, binds the buttons; every opening
  /// shows the selected skin's page with that skin in focus.
  void Init() override;
  /// Shows the selected skin's page before sliding in (and again once in).
  void Open() override;
  /// Closing puts the player back in the last owned skin if a locked one was left in focus.
  void Close() override;
  /// Shows skin i on item i.
  void ResetSkinShopUI();
  void OnSelectSkinShopUIs(int index);
  /// Focus on an item: highlight, select its skin, preview it (ignored while busy).
  void OnSelectSkinShopUIs(ItemSkinShopUI* itemSkin);
  /// Previews a skin with its ads progress where ads unlock it.
  void OpenSkinShow(SkinIdIcon& skinIdIcon);
  void LeftScroll();
  void RightScroll();
  /// Scrolls to a page (clamped), with its dot, arrows and offer (ignored while busy).
  void ScrollRectIndex(int indexPanel);
  /// Shows the current page's lottery while it has a locked skin.
  void UpdateButtonRandom();
  void RandomCoin();
  void RandomCrystal();
  /// The lottery over the locked skins of a page kind: highlights run over them and the last
  /// one wins.
  hush::Routine enumeratorRandomSkin(int layer);
  /// A rewarded ad towards the skin in focus.
  void AdsUnlock();

  /// Ads the next ad-page skin needs.
  int AdsTarget() const;
  /// Whether a lottery is running.
  bool IsDrawing() const { return _onUpdate; }

 private:
  ListSkin* Skins() const;
  bool HasLockedSkin(int tab) const;
  /// The items of a page kind whose skins are locked, in scene order.
  std::vector<ItemSkinShopUI*> LockedItems(int tab) const;
  /// A lottery paid for before the last quit and never granted gets its winner now.
  void FinishPendingDraw();
  /// A lottery bought with a currency: more than the price is needed.
  void Draw(DataValue* currency, int price, int tab);
  void ShowSelectedSkin();
  void Won(SkinIdIcon& skin);
  int _wornSkinId = 0;
};
