#include "game/ui/PanelPopupSettingUI.h"

#include "engine/core/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonToggleUI.h"
#include "game/ui/ButtonUI.h"
#include "engine/ui/RectTransform.h"

namespace {
// The switches as stored, read through the audio manager when it runs (it loaded them).
bool StoredSwitch(const char* key, bool AudioManager::*field) {
  if (AudioManager::instance) return (*AudioManager::instance).*field;
  return hush::Settings::GetInt(key, 1) != 0;
}
}  // namespace

void PanelPopupSettingUI::Init() {
  PanelUI::Init();
  if (_rect) _levelCardHeight = _rect->sizeDelta().y;
  if (_musicButton) {
    _musicButton->Init([](bool on) {
      if (AudioManager::instance) AudioManager::instance->Music(on);
    }, StoredSwitch("IsMusic", &AudioManager::IsMusic));
  }
  if (_vfxButton) {
    _vfxButton->Init([](bool on) {
      if (AudioManager::instance) AudioManager::instance->Vfx(on);
    }, StoredSwitch("IsVfx", &AudioManager::IsVfx));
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
  Open();
}

void PanelPopupSettingUI::Home() {
  if (auto* gm = Root::GameManager()) gm->QuitGame();
  Close();
}
