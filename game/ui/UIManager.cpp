/*
 * Turns the root's game events into windows opening and closing. Connect wires the events, and
 * Init fills the panel and task registries that CloseAllPanel and OpenMissionTask work from, so it
 * must run before them. A finished level runs in a ring: the win or lose event opens an end panel,
 * the event for its closing opens the transition screen, and that screen's closing ends in
 * ClosedSplashScreen, which tells the root.
 */
#include "game/ui/UIManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Root.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/PanelLoseUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UITransitionScreen.h"
#include "game/ui/UIView.h"

namespace {
template <class T>
void OpenIf(T* window) {
  if (window) window->Open();
}

// The name from type_info is mangled under this ABI: "6UIMain" becomes "UIMain". The demangled
// buffer comes from malloc, hence std::free as its deleter; if demangling fails, the mangled name
// is returned.
std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

void UIManager::Connect(Root& root) {
  Root* r = &root;
  auto screens = [r] { return r->_uIManager; };
  root.started.Subscribe([screens] {
    if (UIManager* ui = screens()) ui->Init();
  });
  root.sceneWanted.Subscribe([screens](int index, std::function<void()> onClose) {
    if (UIManager* ui = screens()) ui->LoadScene(index, std::move(onClose));
  });
  root.levelStarted.Subscribe([screens] {
    if (UIManager* ui = screens()) ui->GameStarted();
  });
  root.levelWon.Subscribe([screens] {
    if (UIManager* ui = screens()) ui->OpenWinWindow();
  });
  root.levelLost.Subscribe([screens] {
    if (UIManager* ui = screens()) ui->OpenLoseWindow();
  });
  for (hush::Event<>* closed : {&root.levelWonClosed, &root.levelLoseClosed}) {
    closed->Subscribe([screens] {
      if (UIManager* ui = screens()) ui->FullSplashScreenOpen();
    });
  }
  root.menuWanted.Subscribe([screens] {
    if (UIManager* ui = screens()) ui->OpenMenu();
  });
}

void UIManager::Init() {
  if (_tutoWindow) _tutoWindow->Init();
  if (_transitionWindow) {
    _transitionWindow->OnClosedSplashScreen.Subscribe([this] { ClosedSplashScreen(); });
    _transitionWindow->Init();
  }
  _uiCanvas = gameObject()->GetComponent<hush::Canvas>();
  _allPanel.clear();
  for (PanelUI* panel : hush::FindObjectsOfType<PanelUI>(true)) _allPanel.emplace_back(panel);
  // Panels are set up only once the registry is full, because set-up code may search it: UILevel
  // looks there to avoid initialising its pause panel twice.
  for (auto& panel : _allPanel) {
    if (panel) panel->Init();
  }
  _allTaskPanel.clear();
  if (_panelTask) {
    for (PanelTaskUI* task : _panelTask->gameObject()->GetComponentsInChildren<PanelTaskUI>(true)) {
      // When two task panels share a missionId, the one enumerated last replaces the other.
      _allTaskPanel[task->missionId] = task;
    }
  }
  OpenIf(_tutoWindow);
}

void UIManager::OpenMenu() { OpenIf(_tutoWindow); }

void UIManager::GameStarted() {
  // The menu is a UIView, while CloseAllPanel walks only the registered PanelUI objects, so it
  // needs its own Close.
  if (_tutoWindow) _tutoWindow->Close();
  CloseAllPanel();
}

void UIManager::CloseAllPanel() {
  for (auto& panel : _allPanel) {
    if (panel) panel->Close();
  }
}

void UIManager::OpenWinWindow() {
  // Closing comes first: the win panel is registered too, so the reverse order would call Close on
  // it straight after it opened. The lose, revive and extra-time openings keep the same order.
  CloseAllPanel();
  OpenIf(_panelWin);
}

void UIManager::OpenLoseWindow() {
  CloseAllPanel();
  OpenIf(_panelLose);
}

void UIManager::OpenRevive() {
  CloseAllPanel();
  OpenIf(_panelRevive);
}

void UIManager::OpenTimeOut() {
  CloseAllPanel();
  OpenIf(_panelMoreTime);
}

void UIManager::FullSplashScreenOpen() {
  if (_transitionWindow) {
    _transitionWindow->Open();
  } else {
    // No transition screen in this scene set: go back to the menu state at once, as the
    // screen would once it has closed.
    ClosedSplashScreen();
  }
}

void UIManager::ClosedSplashScreen() { Root::TransitionScreenClosed(); }

void UIManager::OpenShop() { OpenIf(_panelBuyCurrency); }

void UIManager::RateGame() {}

void UIManager::OpenSetting(bool menu) {
  if (_popupSettingUI) _popupSettingUI->Open(menu);
}

void UIManager::ShowCoinFx(glm::vec3 position, int count) {
  if (_panelCoinEffect) _panelCoinEffect->FromPositionToCoin(position, count, "CollectCoin");
}

void UIManager::ShowCrystalFx(glm::vec3 position, int count) {
  if (_panelCrystalEffect) _panelCrystalEffect->FromPositionToCoin(position, count, "CollectDiamond");
}

void UIManager::LoadScene(int index, std::function<void()> onClose) {
  if (_loadingSceneWindow) {
    _loadingSceneWindow->LoadScene(index, std::move(onClose));
    return;
  }
  auto op = hush::SceneManager::LoadSceneAsync(index);
  // The callback hangs on the operation, so it runs only if a load was started; an empty one is
  // not subscribed, since calling an empty std::function throws.
  if (op && onClose) op->completed.Subscribe(std::move(onClose));
}

bool UIManager::LoadingScreenUp() {
  UIManager* ui = Root::initDone ? Root::UIManager() : nullptr;
  return ui && ui->_loadingSceneWindow && ui->_loadingSceneWindow->IsLoading();
}

int UIManager::GetRAndomKey() const {
  std::vector<int> keys;
  keys.reserve(_allTaskPanel.size());
  for (const auto& entry : _allTaskPanel) keys.push_back(entry.first);
  // Needs at least one registered panel, which OpenMissionTask checks first. Mission ids may have
  // gaps, so an index is drawn, not an id: ids 2, 5 and 9 give indices 0 to 2.
  return keys[hush::Random::Range(0, static_cast<int>(keys.size()))];
}

void UIManager::OpenMissionTask(int mission, bool random, std::function<void()> onComplete) {
  // With no task panel at all there is nothing to open; the mission simply waits.
  if (_allTaskPanel.empty()) return;
  if (random) mission = GetRAndomKey();
  auto found = _allTaskPanel.find(mission);
  // Falls back on a random panel when the id is unknown or its panel is gone: with ids 2 and 5
  // registered, mission 7 draws 2 or 5. The drawn panel may be gone too, hence the null test
  // below.
  if (found == _allTaskPanel.end() || !found->second) {
    mission = GetRAndomKey();
    found = _allTaskPanel.find(mission);
  }
  PanelTaskUI* task = found->second.Get();
  if (!task) return;
  task->_onComplete = std::move(onComplete);
  task->Open();
}

bool UIManager::IsMenuOpen() const {
  return _tutoWindow && _tutoWindow->IsShown();
}

std::vector<std::string> UIManager::OpenWindowNames() {
  std::vector<std::string> names;
  // Scans the loaded scenes instead of the registry, so it needs no manager and also finds panels
  // created after Init.
  for (PanelUI* panel : hush::FindObjectsOfType<PanelUI>(true)) {
    if (panel->isOpen()) names.push_back(ClassName(typeid(*panel)));
  }
  for (UIView* view : hush::FindObjectsOfType<UIView>(true)) {
    // A view that was never set up reads Opening but is not on screen unless active.
    if (view->IsShown() && view->gameObject()->activeInHierarchy()) names.push_back(ClassName(typeid(*view)));
  }
  return names;
}
