#include "game/gameplay/DesktopControls.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/TouchPad.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/actors/Player0.h"
#include "game/gameplay/GameController.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/PanelPauseUI.h"
#include "game/ui/PanelQuitUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

namespace {

using hush::GamepadButton;
using hush::Input;

bool UsePressed() {
  return Input::GetKeyDown(hush::Key::Space) || Input::GetKeyDown('e') ||
         Input::GetGamepadButtonDown(GamepadButton::A);
}

bool BackPressed() {
  return Input::GetKeyDown(hush::Key::Escape) || Input::GetKeyDown(hush::Key::AcBack) ||
         Input::GetGamepadButtonDown(GamepadButton::Start) || Input::GetGamepadButtonDown(GamepadButton::B);
}

// The registered panels (every one the UI manager set up), read every frame: cheaper than a
// search of the scene.
bool AnyPanelOpen() {
  UIManager* ui = Root::UIManager();
  if (!ui) return false;
  for (const hush::Ref<PanelUI>& ref : ui->allPanels()) {
    if (PanelUI* panel = ref.Get(); panel && panel->isOpen()) return true;
  }
  return false;
}

}  // namespace

bool DesktopControls::PressUseButton() {
  GameController* gc = Session::Find<GameController>();
  GamePlayMenu* hud = gc ? gc->gamePlayMenu.Get() : nullptr;
  if (!hud || !hud->isActiveAndEnabled()) return false;
  ButtonUI* use = hud->_useButton.Get();
  hush::Button* button = use ? use->_button : nullptr;
  if (!button) {
    // A HUD without its button art still has the action to run.
    if (!hud->useAction) return false;
    hud->Action();
    return true;
  }
  // Only what a finger could tap: the button shown, on the visible screen layer, enabled.
  if (!button->isActiveAndEnabled() || !button->IsInteractable()) return false;
  button->onClick.Invoke();
  return true;
}

bool DesktopControls::CloseTopPanel() {
  // Panels are created bottom to top; the last open one is the one in front.
  PanelUI* top = nullptr;
  for (PanelUI* panel : hush::FindObjectsOfType<PanelUI>(true)) {
    if (panel->isOpen()) top = panel;
  }
  if (!top) return false;
  // Back means that panel's own close button, with whatever closing costs (declining an offer
  // loses the level); a panel without one waits for its own buttons.
  ButtonUI* close = top->_closeButtonUI;
  hush::Button* button = close ? close->_button : nullptr;
  if (button && button->isActiveAndEnabled() && button->IsInteractable()) button->onClick.Invoke();
  return true;
}

bool DesktopControls::PauseLevel() {
  GameController* gc = Session::Find<GameController>();
  Player0* player = gc ? gc->player.Get() : nullptr;
  // Nothing to pause before the level runs or once it is won.
  if (!player || player->isWin) return false;
  std::vector<PanelPauseUI*> pauses = hush::FindObjectsOfType<PanelPauseUI>(true);
  if (pauses.empty()) return false;
  pauses.front()->Open();
  return true;
}

bool DesktopControls::LevelHasTheKeys() {
  // While a run is being played by the stick with no panel up, the arrows, Space and the
  // controller's A and d-pad steer and use; the buttons' keyboard navigation keeps off them.
  GameManager* gm = Root::GameManager();
  if (!gm || !gm->gameStart()) return false;
  if (!pad_.Get()) pad_ = hush::FindObjectOfType<TouchPad>();
  TouchPad* pad = pad_.Get();
  return pad && pad->isActiveAndEnabled() && !AnyPanelOpen();
}

void DesktopControls::Update() {
  if (BackPressed()) {
    // The top panel, else the pause panel in a level, else (on the main menu) the question
    // whether to leave the game.
    if (!CloseTopPanel() && !PauseLevel()) PanelQuitUI::AskToLeave();
  }
  if (LevelHasTheKeys()) hush::EventSystem::Get().navigation().ClaimKeys();
  if (UsePressed()) PressUseButton();
}
