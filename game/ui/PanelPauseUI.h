#pragma once
#include "game/ui/PanelUI.h"

/// The in-level pause popup.
class PanelPauseUI : public PanelUI {
 public:
  ButtonUI* _homeButton = nullptr;

  void Init() override;
  /// Closes, then replays the level from its start.
  void GoHome();
};
