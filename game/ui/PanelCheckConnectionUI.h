#pragma once
#include "engine/core/Routine.h"
#include "game/ui/PanelUI.h"

/// Covers the screen while the device is offline and goes away by itself when a connection
/// returns. It has no buttons.
class PanelCheckConnectionUI : public PanelUI {
 public:
  /// The base set-up, then the reachability watch for as long as the panel exists.
  void Init() override;
  /// Every third frame: offline opens the panel, online closes it.
  hush::Routine TryToConnect();
};
