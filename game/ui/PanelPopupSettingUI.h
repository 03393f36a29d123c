#pragma once
#include "game/ui/PanelUI.h"

class ButtonTextUI;
class ButtonToggleUI;
class InputTextUI;

/// Settings: music and sound-effect switches (stored by the audio manager), the language, and in
/// a level a resume and a home button.
class PanelPopupSettingUI : public PanelUI {
 public:
  ButtonToggleUI* _musicButton = nullptr;
  ButtonToggleUI* _vfxButton = nullptr;
  /// Shows the language in use by its own name; a tap moves on to the next language, shown at
  /// once and stored.
  ButtonTextUI* _languageButton = nullptr;
  ButtonUI* _homeButton = nullptr;
  ButtonUI* _resumeButton = nullptr;
  /// Height of the card opened from the menu, where the resume and home buttons are hidden
  /// (0: as built); opened from a level it keeps the height it was built with. The card's
  /// contents above the buttons hang from its top edge, so they stay put.
  float _menuCardHeight = 0.0f;

  void Init() override;
  using PanelUI::Open;
  /// Opens it from the main menu (menu: resume and home hidden) or from a level.
  void Open(bool menu);
  /// Back to the menu scene, then closes.
  void Home();
  /// Moves on to the next language (the language button).
  void NextLanguage();

 private:
  float _levelCardHeight = 0.0f;
};
