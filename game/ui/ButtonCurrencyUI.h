#pragma once
#include "game/core/DataManager.h"
#include "game/ui/ButtonUI.h"

class CurrencyUI;

/// A currency counter that is also a button: it shows one of the stored values and a tap
/// opens the currency shop.
class ButtonCurrencyUI : public ButtonUI {
 public:
  /// Which value it shows.
  DataManager::Datatype dataType = DataManager::Datatype::Coin;
  /// The display inside the button.
  CurrencyUI* currency = nullptr;

  /// Binds the display to its value and the button to the shop (a value that cannot be found
  /// raises "Object is null" from the display).
  void Start() override;
};
