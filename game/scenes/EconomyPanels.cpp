#include "game/scenes/EconomyPanels.h"

#include "game/economy/EconomyCatalogue.h"
#include "game/economy/PanelBuyCurrencyUI.h"
#include "game/economy/PanelLuckyWheelUI.h"
#include "game/economy/PanelNewRewardUI.h"
#include "game/economy/PanelSkinUI.h"
#include "game/scenes/CurrencyPanel.h"
#include "game/scenes/DailyRewardPanel.h"
#include "game/scenes/LuckyWheelPanel.h"
#include "game/scenes/NewRewardPanel.h"
#include "game/scenes/SkinShopPanel.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

using hush::RectTransform;

namespace EconomyPanels {

// Creates the panels in an order that matters twice: for the wheel's stamp, and for drawing, since
// a panel made later covers an earlier one.
void BuildPanels(UIManager* ui, RectTransform* canvas) {
  EconomyCatalogue economy;
  // A failed load may have filled some fields already, so the catalogue is replaced by a fresh one
  // and the panels are built from consistent defaults.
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
  // Without a manager the panels still exist under the canvas; they are just not linked to
  // anything that would open them from here.
  if (!ui) return;
  ui->_panelNewReward = shop->newRewardPanel;
  ui->_panelBuyCurrency = currency;
  // The manager may have no menu window, in which case the wheel and the shop are left unlinked
  // while the two panels above stay registered.
  if (UIMain* menu = ui->_tutoWindow) {
    menu->_popupLockWheelUI = wheel;
    menu->_skinPanelUI = shop;
  }
}

}  // namespace EconomyPanels
