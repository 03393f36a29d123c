#include "game/ui/ButtonUI.h"

#include "engine/ui/Button.h"
#include "game/services/Precondition.h"
#include "game/services/AudioManager.h"

namespace {
// Every button's second listener: the shared click sound, after the button's own action.
void PlayClick() { AudioManager::Play("Click"); }
}  // namespace

void ButtonUI::Init(std::function<void()> callback) {
  Precondition::CheckNotNull(callback ? &callback : nullptr);
  Precondition::CheckNotNull(_button);
  _button->onClick.Subscribe(std::move(callback));
  _button->onClick.Subscribe(PlayClick);
}

void ButtonUI::Interactable(bool interactable) {
  if (_button) _button->interactable = interactable;
}
