#pragma once
#include <string>

#include "game/ui/PanelUI.h"

namespace hush {
class Text;
}

/// The level-lost popup: replay, or (its close button) give up and go home. Its title and
/// message say how the level was lost: caught by a monster, or out of time.
class PanelLoseUI : public PanelUI {
 public:
  ButtonUI* _restartButton = nullptr;
  /// The card's title and message (optional: without them the panel says nothing of the cause).
  hush::Text* _titleText = nullptr;
  hush::Text* _messageText = nullptr;

  static constexpr const char* kCaughtTitle = "lose.caughtTitle";
  static constexpr const char* kCaughtMessage = "lose.caughtMessage";
  static constexpr const char* kTimeUpTitle = "lose.timeUpTitle";
  static constexpr const char* kTimeUpMessage = "lose.timeUpMessage";

  void Init() override;
  /// Words the title and message after the level's state, then opens.
  void Open() override;
  /// Closes, replays the same mode, counts an interstitial occasion.
  void Restart();
  /// Closes, loads the menu scene, counts an interstitial occasion.
  void Lose();
};
