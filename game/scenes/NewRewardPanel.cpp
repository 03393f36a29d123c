/*
 * Builds a reward card with two alternative forms laid over the same centre: a skeleton figure in
 * a ring of stars, and a currency icon with its amount. Both groups hang under one card, and the
 * panel component receives pointers to the parts it has to switch or fill. The currency group is
 * left inactive, so the skin form shows until something switches them. The catalogue supplies just
 * the bonus amount, which goes both to the panel and into the ad button's caption, so the two
 * agree.
 */
#include "game/scenes/NewRewardPanel.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/PanelNewRewardUI.h"
#include "game/scenes/EconomyPanelKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/DisplayUI.h"

using namespace hush;
using namespace SceneKit;

namespace EconomyPanels {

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
  // Sine feeds x and cosine feeds y, so the stars start at the top and go clockwise, 36 degrees
  // apart, on an ellipse centred at (0, 20): i = 0 lands at (0, 230) and i = 5 at (0, -190).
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
  // The coin picture is read back from the icon just built, while the diamond has to be loaded, as
  // no image in this group shows it yet.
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

}  // namespace EconomyPanels
