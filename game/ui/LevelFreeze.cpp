/*
 * Polls two panels each frame and acts only when their combined state changes: the time scale is
 * saved and zeroed on the first held frame, then put back once on the first free one.
 */
#include "game/ui/LevelFreeze.h"

#include "engine/core/Time.h"
#include "game/core/Root.h"
#include "game/ui/PanelPauseUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIManager.h"

void LevelFreeze::Start() {
  UIManager* ui = Root::UIManager();
  if (!ui) return;
  if (!settingsPanel) settingsPanel = ui->_popupSettingUI;
  if (!pausePanel) {
    for (const hush::Ref<PanelUI>& panel : ui->allPanels()) {
      if (dynamic_cast<PanelPauseUI*>(panel.Get())) pausePanel = panel;
    }
  }
}

void LevelFreeze::Update() {
  bool hold = (pausePanel && pausePanel->isOpen()) || (settingsPanel && settingsPanel->isOpen());
  if (hold && !_frozen) {
    // Saved only on the way into the freeze; saving again while frozen would store 0, and the
    // level would never move again.
    _savedTimeScale = hush::Time::timeScale;
    hush::Time::timeScale = 0.0f;
    _frozen = true;
  } else if (!hold && _frozen) {
    Release();
  }
}

void LevelFreeze::OnDestroy() {
  // Leaving the level from its settings panel (home) must not take the freeze to the menu.
  if (_frozen) Release();
}

void LevelFreeze::Release() {
  hush::Time::timeScale = _savedTimeScale;
  _frozen = false;
}
