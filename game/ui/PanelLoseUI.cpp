#include "game/ui/PanelLoseUI.h"

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/LevelContext.h"
#include "game/core/Texts.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonUI.h"
#include "game/services/Session.h"

namespace {
constexpr int kMenuScene = 1;

void CountInterstitialOccasion() {
  if (AdsController* ads = Session::Find<AdsController>()) ads->ShowAdsIdInterstitial();
}

// A level whose count-down has run out was lost to the clock (a caught player's count stops
// with time left); with no level at all there is nothing to tell but the usual.
bool LostToTheClock() {
  const LevelContext* level = LevelContext::Running();
  return level && level->countDownLeft && !(level->countDownLeft() > 0.0f);
}
}  // namespace

void PanelLoseUI::Init() {
  PanelUI::Init();
  // After the base binding: a click closes the panel first, then gives up.
  if (_closeButtonUI) _closeButtonUI->Init([this] { Lose(); });
  if (_restartButton) _restartButton->Init([this] { Restart(); });
}

void PanelLoseUI::Open() {
  bool timeUp = LostToTheClock();
  Texts::Set(_titleText, timeUp ? kTimeUpTitle : kCaughtTitle);
  Texts::Set(_messageText, timeUp ? kTimeUpMessage : kCaughtMessage);
  PanelUI::Open();
}

void PanelLoseUI::Restart() {
  Close();
  if (auto* gm = Root::GameManager()) gm->ResetGame();
  CountInterstitialOccasion();
}

void PanelLoseUI::Lose() {
  Close();
  Root::LoadScene(kMenuScene, [] { Root::TransitionScreenClosed(); });
  CountInterstitialOccasion();
}
