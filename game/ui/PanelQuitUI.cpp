/*
 * Builds a leave-or-stay prompt and decides when it may appear. AskToLeave needs the menu shown
 * and active and no panel open; a false result means that nothing was opened.
 */
#include "game/ui/PanelQuitUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/core/Root.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

void PanelQuitUI::Init() {
  // "Stay" is the panel's close button, so Back (which presses that) also means stay.
  if (_buttonStay) _closeButtonUI = _buttonStay;
  PanelUI::Init();
  if (_buttonQuit) _buttonQuit->Init([] {
    hush::Log::Info("Leave Game");
    hush::App::RequestQuit();
  });
}

bool PanelQuitUI::AskToLeave() {
  UIManager* ui = Root::UIManager();
  UIMain* menu = ui ? ui->_tutoWindow : nullptr;
  if (!menu || !menu->IsShown() || !menu->gameObject()->activeInHierarchy()) return false;
  // The quit panel is itself part of this search, so asking again while it is open returns false.
  for (PanelUI* panel : hush::FindObjectsOfType<PanelUI>(true)) {
    if (panel->isOpen()) return false;
  }
  PanelQuitUI* quit = hush::FindObjectOfType<PanelQuitUI>(true);
  if (!quit) return false;
  quit->Open();
  return true;
}
