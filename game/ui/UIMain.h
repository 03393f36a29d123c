#pragma once
#include <vector>

#include "game/ui/UIView.h"

namespace hush {
class RectTransform;
}
class ButtonSelectModeUI;
class ButtonUI;
class PanelPopupSettingUI;
class PanelUI;

/// The main menu: one card per catalogue mode, the currency counters, the settings button and
/// the lucky-wheel and skin-shop buttons. Its button groups slide in from the edges when it
/// opens and out when it closes.
class UIMain : public UIView {
 public:
  ButtonUI* _buttonSetting = nullptr;
  /// Button group on the left edge.
  hush::RectTransform* _leftButtons = nullptr;
  /// Button group on the right edge.
  hush::RectTransform* _rightButtons = nullptr;
  /// Currency bar at the top.
  hush::RectTransform* _currencyRect = nullptr;
  /// Central group that scales in.
  hush::RectTransform* _continueRect = nullptr;
  ButtonUI* _buttonLucky = nullptr;
  ButtonUI* _buttonSkin = nullptr;
  /// The lucky wheel panel.
  PanelUI* _popupLockWheelUI = nullptr;
  /// The skin shop panel.
  PanelUI* _skinPanelUI = nullptr;
  /// The settings panel the gear button opens (in its menu form).
  PanelPopupSettingUI* _popupSettingUI = nullptr;
  /// Button i shows mode i of the catalogue.
  std::vector<ButtonSelectModeUI*> buttonSelectModeUIs;

  /// Closed, widgets at their hidden places, buttons bound, cards filled and following every
  /// unlock and crystal change.
  void Init() override;
  /// Opened at once; the groups then slide and scale in.
  void ShowView() override;
  /// The groups slide out; closed when the currency bar has left (0.8 s).
  void CloseView() override;
  /// Refreshes every mode card from the catalogue.
  void ResetButtonsSelectMode();
  /// A tap on a mode card: an open mode starts; a locked one is bought with crystals and
  /// started when the player has enough; otherwise nothing happens.
  void OnSelectMode(ButtonSelectModeUI* buttonSelect);
};
