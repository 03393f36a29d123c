/*
 * Waits for the menu scene to load, then opens one panel or level screen chosen by name. The
 * public function only subscribes to scene loads; Open does the lookup, trying mission task
 * numbers first, then the manager's panels, then the remaining views. If all three fail, the names
 * gathered on the way go into the error line.
 */
#include "game/scenes/PanelOpener.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/Root.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIView.h"

namespace PanelOpener {
namespace {

constexpr const char* kTaskPrefix = "task:";

// Opens the panel; false (after its error line) when there is none of that name.
bool Open(const std::string& name) {
  UIManager* ui = Root::UIManager();
  // Without a manager there is nothing to search, so this counts as handled and onUnknown is not
  // called.
  if (!ui) return true;
  if (name.rfind(kTaskPrefix, 0) == 0) {
    char* end = nullptr;
    // The offset 5 is the length of kTaskPrefix and must change with it. "task:12" gives 12;
    // "task:12x" stops at the x and falls through to the name search.
    long id = std::strtol(name.c_str() + 5, &end, 10);
    if (end && *end == '\0' && ui->_allTaskPanel.count(static_cast<int>(id))) {
      ui->OpenMissionTask(static_cast<int>(id), false, nullptr);
      return true;
    }
  }
  std::string known;
  for (const auto& panel : ui->allPanels()) {
    if (!panel) continue;
    if (panel->gameObject()->name == name) {
      if (auto* settings = dynamic_cast<PanelPopupSettingUI*>(panel.Get())) {
        settings->Open(false);  // the in-level form, with every button
      } else {
        panel->Open();
      }
      return true;
    }
    known += (known.empty() ? "" : ", ") + panel->gameObject()->name;
  }
  // The level screens of the UI canvas open the same way (the main menu is open already).
  for (UIView* view : hush::FindObjectsOfType<UIView>(true)) {
    if (dynamic_cast<UIMain*>(view)) continue;
    if (view->gameObject()->name == name) {
      view->Open();
      return true;
    }
    known += ", " + view->gameObject()->name;
  }
  known += ", task:0 to task:" + std::to_string(ui->_allTaskPanel.empty() ? 0 : ui->_allTaskPanel.rbegin()->first);
  hush::Log::Error("--open: no panel named \"" + name + "\" (there are: " + known + ")");
  return false;
}

}  // namespace

void OpenWhenMenuShows(const std::string& name, std::function<void(const std::string&)> onUnknown) {
  // The handler needs the id that Subscribe returns only after the lambda has been made, so both
  // share one int; a plain copy would stay 0.
  auto subscription = std::make_shared<int>(0);
  *subscription = hush::SceneManager::SceneLoaded().Subscribe([name, subscription, onUnknown](int index) {
    if (index != GameScenes::kMenu) return;
    hush::SceneManager::SceneLoaded().Unsubscribe(*subscription);
    if (!Open(name) && onUnknown) onUnknown(name);
  });
}

}  // namespace PanelOpener
