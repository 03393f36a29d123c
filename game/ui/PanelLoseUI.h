#pragma once
#include "game/ui/PanelUI.h"

/// The level-lost popup: replay, or (its close button) give up and go home.
class PanelLoseUI : public PanelUI {
 public:
  ButtonUI* _restartButton = nullptr;

  void Init() override;
  /// Closes, replays the same mode, counts an interstitial occasion.
  void Restart();
  /// Closes, loads the menu scene, counts an interstitial occasion.
  void Lose();
};
