/*
 * Binds the settings card's switches and buttons, and fits the card to where it is opened from.
 * Init reads the stored switches and the built height; Open(bool) then shows or hides the level
 * buttons and sizes the card before the plain Open animates it.
 */
#include "game/ui/PanelPopupSettingUI.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/ButtonToggleUI.h"
#include "game/ui/ButtonUI.h"
#include "engine/ui/RectTransform.h"
#include "game/services/Session.h"

namespace {
// The switches as stored, read through the audio manager when it runs (it loaded them).
bool StoredSwitch(const char* key, bool AudioManager::*field) {
  if (AudioManager* audio = Session::Find<AudioManager>()) return audio->*field;
  // A switch that was never stored reads as 1, so it starts on.
  return hush::Settings::GetInt(key, 1) != 0;
}
}  // namespace

void PanelPopupSettingUI::Init() {
  PanelUI::Init();
  // Must be read before Open(bool) resizes the card: a later opening from a level restores this
  // height.
  if (_rect) _levelCardHeight = _rect->sizeDelta().y;
  if (_musicButton) {
    _musicButton->Init([](bool on) {
      if (AudioManager* audio = Session::Find<AudioManager>()) audio->Music(on);
    }, StoredSwitch("IsMusic", &AudioManager::IsMusic));
  }
  if (_vfxButton) {
    _vfxButton->Init([](bool on) {
      if (AudioManager* audio = Session::Find<AudioManager>()) audio->Vfx(on);
    }, StoredSwitch("IsVfx", &AudioManager::IsVfx));
  }
  if (_languageButton) {
    _languageButton->Init([this] { NextLanguage(); });
    _languageButton->ShowText("settings.languageName", {{"name", Texts::NameOf(Texts::Language())}});
  }
  if (_resumeButton) _resumeButton->Init([this] { Close(); });
  if (_homeButton) _homeButton->Init([this] { Home(); });
}

void PanelPopupSettingUI::Open(bool menu) {
  if (_resumeButton) _resumeButton->gameObject()->SetActive(!menu);
  if (_homeButton) _homeButton->gameObject()->SetActive(!menu);
  // Without its two buttons the card would show an empty half.
  if (_rect && _menuCardHeight > 0.0f && _levelCardHeight > 0.0f) {
    _rect->SetSizeDelta({_rect->sizeDelta().x, menu ? _menuCardHeight : _levelCardHeight});
  }
  // On an already open panel the base does nothing more, but the buttons and height above have
  // changed by then.
  Open();
}

void PanelPopupSettingUI::Home() {
  if (auto* gm = Root::GameManager()) gm->QuitGame();
  Close();
}

void PanelPopupSettingUI::NextLanguage() {
  const auto& languages = Texts::Languages();
  // The step wraps round: with three languages, index 1 leads to 2 and index 2 back to 0. The end
  // test has to come first, because an iterator at the end must not be advanced.
  auto at = std::find(languages.begin(), languages.end(), Texts::Language());
  // The pseudo language (from --lang) is not in the list: the next one is the first.
  auto next = at == languages.end() || at + 1 == languages.end() ? languages.begin() : at + 1;
  Texts::Choose(*next);
  if (_languageButton) _languageButton->ShowText("settings.languageName", {{"name", Texts::NameOf(*next)}});
}
