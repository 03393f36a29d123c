/*
 * Runs the skin shop: pages of skins that can be tried on, a paid lottery on the coin and crystal
 * pages, and skins unlocked by watching ads. Changing page sets _indexPanel and then selects an
 * item, which selects its skin and refreshes the preview. _onUpdate marks a running lottery and
 * blocks selecting, paging, closing and a second draw until the winner is known. _wornSkinId
 * remembers the last owned skin selected, so that closing can undo the trying on of a locked one.
 * A stored key carries a paid lottery over a restart, and Init finishes it.
 */
#include "game/economy/PanelSkinUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataValue.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/economy/ItemSkinShopUI.h"
#include "game/core/ListSkin.h"
#include "game/economy/PageSwipeUI.h"
#include "game/economy/PanelNewRewardUI.h"
#include "game/ui/RewardedOffer.h"
#include "game/core/SkinIdIcon.h"
#include "game/economy/SkinShowUI.h"
#include "game/services/AudioManager.h"
#include "game/services/ListUtility.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"

using namespace hush;

namespace {
constexpr float kScrollSeconds = 0.15f;
// The lottery: ten highlights a quarter of a second apart (2.5 s), each a single soft punch;
// a lone locked skin gets one livelier punch and wins at once.
constexpr int kHighlights = 10;
constexpr float kHighlightSeconds = 0.25f;
constexpr glm::vec3 kPunch{0.15f, 0.15f, 0.15f};
// Just under two highlight steps: with two locked skins each is punched again after 0.5 s, when
// its last punch has ended.
constexpr float kPunchSeconds = 0.49f;
constexpr float kLonePunchSeconds = 0.5f;
constexpr int kLonePunchVibrato = 10;
// Tabs count from 1 and _indexPanel from 0, so page 0 is tab 1; code that crosses between them
// adds or takes away one.
constexpr int kCoinTab = 1, kCrystalTab = 2, kAdsTab = 3;
// The page kind of a lottery that has been paid for and not yet granted. It is stored in the
// frame that takes the price and removed in the frame that unlocks the winner, so a quit or a
// kill in between leaves it behind and the next start grants the skin.
constexpr const char* kPendingDrawKey = "SkinDrawPending";

void Show(const Component* c, bool show) {
  if (c) c->gameObject()->SetActive(show);
}
// The item must not be null.
void Punch(ItemSkinShopUI* item, float seconds, int vibrato) {
  Transform* t = &item->transform();
  // A punch still running on the item ends first, so the item comes back to its own size.
  Tweens::KillTarget(t, true);
  Tweens::PunchScale(t, kPunch, seconds, vibrato, 1.0f).SetUpdate(true);
}
}  // namespace

ListSkin* PanelSkinUI::Skins() const {
  GameManager* gm = Root::GameManager();
  return gm ? gm->skinData : nullptr;
}

void PanelSkinUI::Init() {
  PanelUI::Init();
  // Inactive items are included. The order found here matters: item i shows skin i of the list,
  // and page p starts at item p * kItemsPerPage.
  _itemSkinShopUIs = gameObject()->GetComponentsInChildren<ItemSkinShopUI>(true);
  for (size_t i = 0; i < _itemSkinShopUIs.size(); ++i) {
    int index = static_cast<int>(i);
    _itemSkinShopUIs[i]->Init([this, index] { OnSelectSkinShopUIs(index); });
  }
  // Matches items with skins before FinishPendingDraw, at the end of Init, looks for locked ones.
  ResetSkinShopUI();
  if (ListSkin* skins = Skins()) {
    // What the player wears: the selected skin when it is owned, else the first owned one (a
    // locked skin can be left selected only if the game stopped while it was in focus).
    SkinIdIcon* worn = skins->Selected();
    if (!worn || !worn->isUnlock) {
      for (SkinIdIcon& s : skins->listSkinResource) {
        if (s.isUnlock) {
          worn = &s;
          break;
        }
      }
      if (worn) skins->Select(*worn);
    }
    if (worn) _wornSkinId = worn->id;
    Ref<PanelSkinUI> self = this;
    skins->OnSkinUpdate.Subscribe([self](SkinIdIcon& skin) {
      if (!self) return;
      // Trying on a locked skin leaves the worn id alone, which gives Close something to go back
      // to.
      if (skin.isSelected() && skin.isUnlock) self->_wornSkinId = skin.id;
      self->ResetSkinShopUI();
    });
  }
  if (leftScroll) leftScroll->Init([this] { LeftScroll(); });
  if (rightScroll) rightScroll->Init([this] { RightScroll(); });
  if (_randomCoin) _randomCoin->Init([this] { RandomCoin(); });
  if (_randomCrystal) _randomCrystal->Init([this] { RandomCrystal(); });
  if (_watchAds) _watchAds->Init([this] { AdsUnlock(); });
  if (pageSwipe) pageSwipe->onSwipe.Subscribe([this](int direction) {
    // The edge tests keep a swipe past the last or first page from doing anything; the scroll
    // methods would clamp the page but still select its first item again.
    if (direction > 0 && _indexPanel < kPages - 1) RightScroll();
    if (direction < 0 && _indexPanel > 0) LeftScroll();
  });
  actionOnOpened.Subscribe([this] { ShowSelectedSkin(); });
  FinishPendingDraw();
}

// Items with no skin behind them are left out, so callers may dereference skinIdIcon() on every
// result.
std::vector<ItemSkinShopUI*> PanelSkinUI::LockedItems(int tab) const {
  std::vector<ItemSkinShopUI*> locked;
  for (ItemSkinShopUI* item : _itemSkinShopUIs) {
    if (item->skinTab == tab && item->skinIdIcon() && !item->skinIdIcon()->isUnlock) locked.push_back(item);
  }
  return locked;
}

void PanelSkinUI::FinishPendingDraw() {
  if (!Settings::HasKey(kPendingDrawKey)) return;
  const int tab = Settings::GetInt(kPendingDrawKey, 0);
  // Removed before the value is checked, so a bad value is reported once and not at each start.
  Settings::DeleteKey(kPendingDrawKey);
  if (tab != kCoinTab && tab != kCrystalTab) {
    Log::Error("Skin shop: stored \"" + std::string(kPendingDrawKey) + "\" is " + std::to_string(tab) +
               ", not a lottery page; dropped");
    return;
  }
  std::vector<ItemSkinShopUI*> locked = LockedItems(tab);
  ListSkin* skins = Skins();
  if (locked.empty() || !skins) {
    // Nothing left to win (a hand-edited file): the price goes back.
    DataValue* currency = tab == kCoinTab ? Root::CurrencyCoin() : Root::CurrencyCrystal();
    // The key holds only the page, so the refund is the price as it is set now.
    const int price = tab == kCoinTab ? coinLotteryPrice : crystalLotteryPrice;
    if (currency) currency->AddValue(price);
    Log::Info("Skin shop: a lottery cut short found no locked skin left; its price of " + std::to_string(price) +
              " went back");
    return;
  }
  // The first item after a shuffle is a random pick; here the skin is granted without the
  // highlights.
  ListUtility::Shuffle(locked);
  SkinIdIcon& won = *locked.front()->skinIdIcon();
  skins->Unlock(won);
  _wornSkinId = won.id;
  Log::Info("Skin shop: finished the lottery cut short at the last quit: skin " + std::to_string(won.id) + " is yours");
}

void PanelSkinUI::ShowSelectedSkin() {
  if (_itemSkinShopUIs.empty()) return;
  int id = SkinIdIcon::selectedIdSkin;
  int count = static_cast<int>(_itemSkinShopUIs.size());
  // Wraps any id into the item range, negative ones too: with 9 items, 10 gives 1 and -1 gives 8.
  int item = ((id % count) + count) % count;
  _indexPanel = _itemSkinShopUIs[item]->skinTab - 1;
  // The page comes before the selection, because OpenSkinShow reads _indexPanel to decide on the
  // ad button.
  ScrollRectIndex(_indexPanel);
  OnSelectSkinShopUIs(id);
}

void PanelSkinUI::Open() {
  // Read before the base opens the panel; a call on a panel already open leaves the page and
  // selection as they are.
  bool opening = !isOpen();
  PanelUI::Open();
  if (opening) ShowSelectedSkin();
}

void PanelSkinUI::Close() {
  // A running lottery keeps the panel open until its winner has been shown.
  if (_onUpdate || !isOpen()) return;
  // Trying a locked skin on in the shop is free; wearing it is not.
  ListSkin* skins = Skins();
  SkinIdIcon* selected = skins ? skins->Selected() : nullptr;
  if (skins && (!selected || !selected->isUnlock)) skins->Select(_wornSkinId);
  PanelUI::Close();
}

void PanelSkinUI::ResetSkinShopUI() {
  ListSkin* skins = Skins();
  if (!skins) return;
  // Items beyond the end of the skin list are hidden.
  for (size_t i = 0; i < _itemSkinShopUIs.size(); ++i) {
    bool has = i < skins->listSkinResource.size();
    _itemSkinShopUIs[i]->gameObject()->SetActive(has);
    if (has) _itemSkinShopUIs[i]->Reset(skins->listSkinResource[i]);
  }
}

void PanelSkinUI::OnSelectSkinShopUIs(int index) {
  if (index < 0 || index >= static_cast<int>(_itemSkinShopUIs.size())) return;
  OnSelectSkinShopUIs(_itemSkinShopUIs[index]);
}

void PanelSkinUI::OnSelectSkinShopUIs(ItemSkinShopUI* itemSkin) {
  if (_onUpdate || !itemSkin) return;
  // Clearing every item first leaves just one marked as selected.
  for (ItemSkinShopUI* item : _itemSkinShopUIs) item->Select(false);
  itemSkin->Select(true);
  ListSkin* skins = Skins();
  if (!skins || skins->listSkinResource.empty()) return;
  // AdsUnlock later works on this skin, so the selection also decides which skin an ad counts for.
  _selectSkinShow = &skins->Select(itemSkin->idSkin);
  OpenSkinShow(*_selectSkinShow);
}

// The price in ads rises by one with each ads skin owned: a first target of 3 with two owned asks
// for 5.
int PanelSkinUI::AdsTarget() const {
  int owned = 0;
  for (ItemSkinShopUI* item : _itemSkinShopUIs) {
    if (item->skinTab == kAdsTab && item->skinIdIcon() && item->skinIdIcon()->isUnlock) ++owned;
  }
  return firstAdsTarget + owned;
}

void PanelSkinUI::OpenSkinShow(SkinIdIcon& skin) {
  // Page 2 is the ads tab. On the other pages, or for an owned skin, the ad button is hidden and
  // the preview gets -1 in place of a target.
  if (_indexPanel == 2 && !skin.isUnlock) {
    _targetAdsCount = AdsTarget();
    Show(_watchAds, true);
  } else {
    _targetAdsCount = -1;
    Show(_watchAds, false);
  }
  if (_skinShow) _skinShow->OnUpdateSkin(skin, _targetAdsCount);
}

void PanelSkinUI::ScrollRectIndex(int indexPanel) {
  if (_onUpdate) return;
  _indexPanel = std::clamp(indexPanel, 0, kPages - 1);
  // A page without a stored scroll position still gets its dots, arrows and buttons updated.
  if (scrollRect && _indexPanel < static_cast<int>(normalizedPos.size())) {
    // The tween below carries scrollRect as its id, so this stops a scroll still under way;
    // otherwise two would pull the view to different pages.
    Tweens::Kill(scrollRect);
    UiTweens::HorizontalNormalizedPosition(scrollRect, normalizedPos[_indexPanel], kScrollSeconds)
        .SetUpdate(true)
        .SetId(scrollRect);
  }
  for (size_t i = 0; i < dots.size(); ++i) {
    if (dots[i]) dots[i]->SetActive(static_cast<int>(i) == _indexPanel);
  }
  Show(leftScroll, _indexPanel > 0);
  Show(rightScroll, _indexPanel < kPages - 1);
  UpdateButtonRandom();
}

void PanelSkinUI::LeftScroll() {
  ScrollRectIndex(_indexPanel - 1);
  // _indexPanel has already moved and been clamped, so this selects the first item of the new
  // page: with 9 items a page, page 1 starts at item 9.
  OnSelectSkinShopUIs(_indexPanel * kItemsPerPage);
}

void PanelSkinUI::RightScroll() {
  ScrollRectIndex(_indexPanel + 1);
  OnSelectSkinShopUIs(_indexPanel * kItemsPerPage);
}

bool PanelSkinUI::HasLockedSkin(int tab) const { return !LockedItems(tab).empty(); }

void PanelSkinUI::UpdateButtonRandom() {
  // Each lottery button shows only on its own page and goes away once that page has no locked skin
  // left.
  Show(_randomCoin, _indexPanel == 0 && HasLockedSkin(kCoinTab));
  Show(_randomCrystal, _indexPanel == 1 && HasLockedSkin(kCrystalTab));
  if (!pageHint) return;
  const int tab = _indexPanel + 1;
  if (!HasLockedSkin(tab)) {
    pageHint->ShowText("shop.hintAllOwned");
  } else if (tab == kCoinTab) {
    pageHint->ShowText("shop.hintCoins", {{"n", coinLotteryPrice}});
  } else if (tab == kCrystalTab) {
    pageHint->ShowText("shop.hintDiamonds", {{"n", crystalLotteryPrice}});
  } else {
    pageHint->ShowText("shop.hintAds");
  }
}

void PanelSkinUI::RandomCoin() { Draw(Root::CurrencyCoin(), coinLotteryPrice, kCoinTab); }

void PanelSkinUI::RandomCrystal() { Draw(Root::CurrencyCrystal(), crystalLotteryPrice, kCrystalTab); }

void PanelSkinUI::Draw(DataValue* currency, int price, int tab) {
  // Without a locked skin left there is nothing to win: nothing is charged.
  if (_onUpdate || !currency || !HasLockedSkin(tab)) return;
  if (currency->Value() > price) {
    currency->SpendValue(price);
    Settings::SetInt(kPendingDrawKey, tab);
    StartRoutine(enumeratorRandomSkin(tab));
  }
}

Routine PanelSkinUI::enumeratorRandomSkin(int layer) {
  // Locks the shop for the length of the lottery.
  _onUpdate = true;
  co_await NextFrame{};
  std::vector<ItemSkinShopUI*> locked = LockedItems(layer);
  if (locked.empty()) {
    _onUpdate = false;
    co_return;
  }
  AudioManager::PlayEvent("LotteryRoll");
  ListUtility::Shuffle(locked);
  ItemSkinShopUI* winner = locked.front();
  if (locked.size() == 1) {
    Punch(winner, kLonePunchSeconds, kLonePunchVibrato);
  } else {
    // The highlights walk the shuffled list round and round, and the winner is the item punched
    // last. With 4 locked skins the tenth highlight is index 9 % 4 = 1, so the second item wins;
    // the shuffle is what makes that random.
    for (int i = 0; i < kHighlights; ++i) {
      Punch(locked[i % locked.size()], kPunchSeconds, 1);
      co_await RealSeconds{kHighlightSeconds};
    }
    winner = locked[(kHighlights - 1) % locked.size()];
  }
  // Has to be cleared before OnSelectSkinShopUIs below, which ignores calls while it is set.
  _onUpdate = false;
  // The skin is granted before the key goes, so the paid draw is not forgotten ahead of its prize.
  if (ListSkin* skins = Skins(); skins && winner->skinIdIcon()) skins->Unlock(*winner->skinIdIcon());
  Settings::DeleteKey(kPendingDrawKey);
  OnSelectSkinShopUIs(winner);
  // Comes after the unlock, so the button disappears if that was the page's last locked skin.
  UpdateButtonRandom();
  _onUpdate = false;
  if (winner->skinIdIcon()) Won(*winner->skinIdIcon());
}

void PanelSkinUI::AdsUnlock() {
  if (!_selectSkinShow || _selectSkinShow->isUnlock) return;
  Ref<PanelSkinUI> self = this;
  // Fixed at the tap, so the ad counts for this skin even if another is selected by the time it
  // pays.
  SkinIdIcon* skin = _selectSkinShow;
  RewardedOffer::Request([self, skin] {
    if (!self) return;
    ListSkin* skins = self->Skins();
    if (!skins) return;
    skins->WatchAds(*skin);
    bool unlocked = false;
    // The ad just watched is already counted: at a target of 3, the third ad unlocks. The target
    // is read before the unlock, which would itself raise it by one on the ads page.
    if (!skin->isUnlock && skin->adsCount >= self->AdsTarget()) {
      skins->Unlock(*skin);
      unlocked = true;
    }
    // Refreshes the preview with the new count, or hides the ad button if the skin is now owned.
    self->OpenSkinShow(*skin);
    if (unlocked) self->Won(*skin);
  });
}

void PanelSkinUI::Won(SkinIdIcon& skin) {
  if (!newRewardPanel) return;
  // Two steps: this overload only fills the popup in, and the base Open on the next line puts it
  // on screen.
  newRewardPanel->Open(skin);
  newRewardPanel->PanelUI::Open();
}
