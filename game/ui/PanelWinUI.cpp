#include "game/ui/PanelWinUI.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataValue.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/RewardedAdButton.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

namespace {
constexpr int kMenuScene = 1;
// The drawn gain: 50 to 99 tens of coins, 1 to 4 crystals.
constexpr int kCoinTensMin = 50;
constexpr int kCoinTensMax = 99;
constexpr int kCrystalMin = 1;
constexpr int kCrystalMax = 4;
constexpr hush::Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
// The label under the arrow is told by size and a heavy outline as well as its yellow.
constexpr hush::Color kLabelUnderArrowColor{1.0f, 0.83f, 0.28f, 1.0f};
constexpr float kLabelOutline = 3.0f;
constexpr float kLabelUnderArrowOutline = 6.0f;
constexpr float kLabelFontSize = 50.0f;
constexpr float kLabelUnderArrowFontSize = 66.0f;
}  // namespace

void PanelWinUI::Init() {
  PanelUI::Init();
  if (_continueButton) {
    _continueButton->Init([this] { WinAndClaim(_gainCoin, _gainCrystal, WorldPositionOf(_continueButton)); });
  }
  if (!_adOffer) _adOffer = gameObject()->AddComponent<RewardedAdButton>();
  _adOffer->button = _multiplyButton;
  if (_multiplyButton) _multiplyButton->Init([this] { _adOffer->Request(); });
  // The label under the arrow when the reward arrives is the one that pays.
  _adOffer->Init([this] {
    // A reward reported late, after the gain was already claimed plainly, pays nothing more.
    if (!_open) return;
    WinAndClaim(_multi[static_cast<size_t>(_multiple)] * _gainCoin, _gainCrystal + kAdCrystalBonus,
                WorldPositionOf(_multiplyButton));
  });
  float sum = 0.0f;
  for (int i = 0; i < kLabels; ++i) {
    _multSize[static_cast<size_t>(i)] = sum;
    if (hush::Text* label = _multText[static_cast<size_t>(i)]) sum += label->rectTransform()->size().x;
  }
}

void PanelWinUI::Open() {
  if (!_open) {
    _gainCoin = hush::Random::Stream("rewards").Range(kCoinTensMin, kCoinTensMax + 1) * 10;
    _gainCrystal = hush::Random::Stream("rewards").Range(kCrystalMin, kCrystalMax + 1);
    _update = true;
    if (_gainCoinText) _gainCoinText->ShowText("number", {{"n", _gainCoin}});
    if (_gainCrystalText) _gainCrystalText->ShowText("number", {{"n", _gainCrystal}});
    if (_multiplyCrystalText) Texts::Set(_multiplyCrystalText, "win.plus", {{"n", _gainCrystal + kAdCrystalBonus}});
    // The caption is refreshed now: the label under the arrow may be the one of the last win,
    // whose caption still shows the last win's coins.
    StepArrow(true);
  }
  PanelUI::Open();
}

void PanelWinUI::Close() {
  _update = false;
  PanelUI::Close();
}

void PanelWinUI::Update() {
  if (_update) StepArrow(false);
}

int PanelWinUI::LabelAt(float scalePosition) const {
  // Searched from the right, so the first edge passed is the label's own: with edges 0, 100 and
  // 250, position 180 gives label 1. Position 0 passes no edge and falls back to label 0.
  for (int i = kLabels - 1; i >= 0; --i) {
    if (scalePosition > _multSize[static_cast<size_t>(i)]) return i;
  }
  return 0;
}

void PanelWinUI::StepArrow(bool force) {
  float x = std::sin(hush::Time::time) * kArrowSweep;
  if (_arrow) _arrow->transform().localPosition = glm::vec3(x, kArrowY, 0.0f);
  int index = LabelAt(x + kArrowSweep);
  if (index == _multiple && !force) return;
  _multiple = index;
  for (int i = 0; i < kLabels; ++i) {
    hush::Text* label = _multText[static_cast<size_t>(i)];
    if (!label) continue;
    bool under = i == _multiple;
    label->color = under ? kLabelUnderArrowColor : kLabelColor;
    label->fontSize = under ? kLabelUnderArrowFontSize : kLabelFontSize;
    label->outlineWidth = under ? kLabelUnderArrowOutline : kLabelOutline;
  }
  if (_multiplyButton) _multiplyButton->ShowText("number", {{"n", _multi[static_cast<size_t>(_multiple)] * _gainCoin}});
}

glm::vec3 PanelWinUI::WorldPositionOf(const ButtonUI* button) const {
  return button ? button->transform().position() : transform().position();
}

void PanelWinUI::WinAndClaim(int coin, int crystal, glm::vec3 coinFx) {
  if (_onClaim) return;
  _update = false;
  _onClaim = true;
  hush::Log::Info("Win claim " + std::to_string(coin) + " coins " + std::to_string(crystal) + " crystals");
  // The gain lines end on what this claim pays: the ad claim pays more coins and crystals than
  // they first said.
  if (_gainCoinText) _gainCoinText->SetDisplay(std::to_string(coin));
  if (_gainCrystalText) _gainCrystalText->SetDisplay(std::to_string(crystal));
  UIManager* ui = Root::UIManager();
  if (ui) ui->ShowCoinFx(coinFx, kCoinFlightCount);
  if (GameManager* gm = Root::GameManager()) gm->GainCurrencyCoin(coin);
  // Both claims send their crystals from the multiplier button.
  if (ui) ui->ShowCrystalFx(WorldPositionOf(_multiplyButton), crystal);
  if (DataValue* crystals = Root::CurrencyCrystal()) crystals->AddValue(crystal);
  StartRoutine(BackToMenu());
}

hush::Routine PanelWinUI::BackToMenu() {
  co_await hush::Seconds{kClaimToMenuSeconds};
  if (UIManager* ui = Root::UIManager()) ui->LoadScene(kMenuScene, [] { Root::TransitionScreenClosed(); });
  _onClaim = false;
  Close();
  if (AdsController* ads = Session::Find<AdsController>()) ads->ShowAdsIdInterstitial();
}
