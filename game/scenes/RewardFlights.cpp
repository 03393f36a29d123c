#include "game/scenes/RewardFlights.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/scenes/MenuBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonCurrencyUI.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/ui/UIManager.h"

using namespace hush;
using namespace SceneKit;

namespace EconomyPanels {
namespace {

// The counters sit in the centred 1920 x 1080 reference, as on the menu.
constexpr glm::vec2 kSafeArea{1920, 1080};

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
