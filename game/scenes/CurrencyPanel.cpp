/*
 * Builds the free gifts card. Reward amounts are copied from the economy catalogue into the panel,
 * and a shared lambda then lays out a coin tile and a diamond tile whose labels show amounts from
 * the same catalogue. The button of each tile is stored in the panel, which is returned holding
 * both.
 */
#include "game/scenes/CurrencyPanel.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/Texts.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/PanelBuyCurrencyUI.h"
#include "game/scenes/EconomyPanelKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"

using namespace hush;
using namespace SceneKit;

namespace EconomyPanels {

PanelBuyCurrencyUI* BuildCurrency(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelBuyCurrencyUI>("PanelBuyCurrency", canvas, {.cardSize = {1300, 800}, .title = "gifts.title"});
  // A closed card is switched off: nothing of it is drawn or updated while it is away.
  panel->_hideClosedCard = true;
  RectTransform* card = panel->Rect();
  panel->freeCoins = economy.freeCoins;
  panel->freeCoinsFlight = economy.freeCoinsFlight;
  panel->freeCoinsCrystals = economy.freeCoinsCrystals;
  panel->freeCrystals = economy.freeCrystals;
  // Builds one tile and returns its button. With x counted from the card's centre, tiles 540 wide
  // at -300 and 300 span -570 to -30 and 30 to 570, which leaves a gap of 60 between them.
  auto offer = [&](const char* name, float x, const std::string& icon, int amount, const std::string& extra,
                   Texts::Args extraArgs) {
    RectTransform* tile = UiKit::Group(name, card, {.size = {540, 520}, .position = {x, -40}});
    FramedFace(tile, {540, 520}, Palette::Cream);
    UiKit::Icon("Icon", tile, icon, {.size = {200, 200}, .position = {0, 120}});
    Text* label = OneLine(Label("Amount", tile, "", 72, Palette::Ink, {500, 90}, {0, -20}, TextAnchor::MiddleCenter, true));
    Texts::Set(label, "gifts.amount", {{"n", amount}});
    Texts::Set(OneLine(Label("Extra", tile, "", 34, Palette::InkSoft, {500, 50}, {0, -80})), extra, std::move(extraArgs));
    return ActionButton("Watch", tile, {.size = {440, 130}, .position = {0, -175}}, Palette::Green, "icon_ad", "gifts.free");
  };
  // The second line mentions diamonds only if the coin gift includes some: 5 gives
  // "gifts.andDiamonds" with n = 5, while 0 gives "gifts.coins".
  panel->_adsButtonFreeCoin =
      offer("FreeCoins", -300, "icon_coin", economy.freeCoins, economy.freeCoinsCrystals > 0 ? "gifts.andDiamonds" : "gifts.coins",
            {{"n", economy.freeCoinsCrystals}});
  panel->_adsButtonFreeCrystal = offer("FreeDiamonds", 300, "icon_diamond", economy.freeCrystals, "gifts.diamonds", {});
  OneLine(Label("Note", card, "gifts.note", 36, Palette::InkSoft, {1100, 60}, {0, -350}));
  return panel;
}

}  // namespace EconomyPanels
