#include "game/ui/PanelLoseUI.h"

#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/UIManager.h"

namespace {
constexpr int kMenuScene = 1;

void CountInterstitialOccasion() {
  if (AdsController::Instance) AdsController::Instance->ShowAdsIdIntertial();
}
}  // namespace

void PanelLoseUI::Init() {
  PanelUI::Init();
  // After the base binding: a click closes the panel first, then gives up.
  if (_closeButtonUI) _closeButtonUI->Init([this] { Lose(); });
  if (_restartButton) _restartButton->Init([this] { Restart(); });
}

void PanelLoseUI::Restart() {
  Close();
  if (auto* gm = Root::GameManager()) gm->ResetGame();
  CountInterstitialOccasion();
}

void PanelLoseUI::Lose() {
  Close();
  if (auto* ui = Root::UIManager()) ui->LoadScene(kMenuScene, [] { Root::TransitionScreenClosed(); });
  CountInterstitialOccasion();
}
