#include "game/scenes/StartupReport.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/Root.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/UIManager.h"

namespace {

// Set while the program's code is loaded, before main runs: as near to the start as the
// program itself can see.
const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

// Waits, across scene loads, for the first frame with the menu up, and writes its line at the
// end of that frame. The menu is looked at in Update, before anything of that frame may close it
// again (--play taps a mode card at once).
class MenuShownLine : public hush::Component {
 public:
  void Update() override {
    if (hush::SceneManager::IsLoading() || hush::SceneManager::ActiveSceneIndex() != GameScenes::kMenu) return;
    UIManager* ui = Root::UIManager();
    shown_ = shown_ || (ui && ui->IsMenuOpen());
  }

  void LateUpdate() override {
    if (!shown_) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLoaded).count();
    char text[96];
    std::snprintf(text, sizeof text, "Start-up: the main menu shows at frame %lld, %.1f ms after the start",
                  static_cast<long long>(hush::Time::frameCount), ms);
    hush::Log::Info(text);
    hush::Destroy(gameObject());
  }

 private:
  bool shown_ = false;
};

}  // namespace

namespace StartupReport {

void LogWhenMenuShows() {
  auto* go = hush::GameObject::Create("StartupReport");
  hush::DontDestroyOnLoad(go);
  go->AddComponent<MenuShownLine>();
}

}  // namespace StartupReport
