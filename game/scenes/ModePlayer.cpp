/*
 * Turns a mode number into one selection on the main menu. A component on its own object outlives
 * scene loads and polls until the menu is open, then hands the matching card to the menu's handler
 * or reports the number, and destroys its object.
 */
#include "game/scenes/ModePlayer.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/Root.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/ButtonSelectModeUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

namespace {

// Waits, across scene loads, for the menu to be up and then taps one mode card once.
class MenuTap : public hush::Component {
 public:
  int modeIndex = 0;
  std::function<void(const std::string&)> onUnknown;

  void Update() override {
    // An early return keeps the object alive, so the check repeats next frame.
    if (hush::SceneManager::IsLoading() || hush::SceneManager::ActiveSceneIndex() != GameScenes::kMenu) return;
    UIManager* ui = Root::UIManager();
    if (!ui || !ui->IsMenuOpen() || !ui->_tutoWindow) return;
    const auto& cards = ui->_tutoWindow->buttonSelectModeUIs;
    // The range test must precede the indexing; with four cards, 3 passes and 4 is rejected. A
    // hidden card counts as no mode.
    if (modeIndex < 0 || modeIndex >= static_cast<int>(cards.size()) || !cards[modeIndex] ||
        !cards[modeIndex]->gameObject()->activeSelf()) {
      int shown = 0;
      for (auto* card : cards) shown += card && card->gameObject()->activeSelf() ? 1 : 0;
      hush::Log::Error("--play: there is no mode " + std::to_string(modeIndex) + " (the menu shows modes 0 to " +
                       std::to_string(shown - 1) + ")");
      if (onUnknown) onUnknown(std::to_string(modeIndex));
    } else {
      ui->_tutoWindow->OnSelectMode(cards[modeIndex]);
    }
    // Reached after either outcome, so returning to the menu later selects nothing again.
    hush::Destroy(gameObject());
  }
};

}  // namespace

namespace ModePlayer {

void PlayWhenMenuShows(int modeIndex, std::function<void(const std::string&)> onUnknown) {
  auto* go = hush::GameObject::Create("PlayOption");
  hush::DontDestroyOnLoad(go);
  auto* tap = go->AddComponent<MenuTap>();
  tap->modeIndex = modeIndex;
  tap->onUnknown = std::move(onUnknown);
}

}  // namespace ModePlayer
