#pragma once
#include "game/ui/PanelUI.h"

/// A popup panel with nothing of its own: it slides up from below, linearly.
class BigRadar : public PanelUI {
 public:
  BigRadar();
  /// Sets the panel up before its first frame.
  void Start() override;
};
