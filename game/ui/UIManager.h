#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {
class Canvas;
class RectTransform;
}  // namespace hush
class PanelCoinEffect;
class Root;
class PanelLoseUI;
class PanelPopupSettingUI;
class PanelTaskUI;
class PanelUI;
class UILoadingScene;
class UIMain;
class UITransitionScreen;
class UIView;

/// Owner of the user interface. It sits on the root's UI canvas (which survives every scene
/// load) with every view and panel below it: it registers the panels and the mission task
/// panels at start-up, opens the main menu, opens the panel the game state asks for, closes
/// every panel when a level starts, and forwards scene loads to the loading screen and reward
/// flights to the coin and crystal flights. Every reference is optional: an operation whose
/// window is missing does nothing.
class UIManager : public hush::Component {
 public:
  /// The main menu view.
  UIMain* _tutoWindow = nullptr;
  // The win, revive, extra-time, currency-shop and new-reward panels are driven only through
  // the panel base, so they are held as such.
  PanelUI* _panelWin = nullptr;
  PanelLoseUI* _panelLose = nullptr;
  PanelUI* _panelRevive = nullptr;
  PanelUI* _panelMoreTime = nullptr;
  PanelUI* _panelBuyCurrency = nullptr;
  PanelPopupSettingUI* _popupSettingUI = nullptr;
  /// Registered with the other panels; no operation of the manager uses it.
  PanelUI* _panelNewReward = nullptr;
  /// The transition screen; Init subscribes ClosedSplashScreen to its closing callback.
  UITransitionScreen* _transitionWindow = nullptr;
  /// The loading screen every scene change goes through (null: scenes load without one).
  UILoadingScene* _loadingSceneWindow = nullptr;
  PanelCoinEffect* _panelCoinEffect = nullptr;
  PanelCoinEffect* _panelCrystalEffect = nullptr;
  /// Parent of every mission task panel.
  hush::RectTransform* _panelTask = nullptr;
  /// Every panel present at start-up, in the engine's enumeration order; fixed after Init.
  std::vector<hush::Ref<PanelUI>> _allPanel;
  /// Task panels by missionId; fixed after Init.
  std::map<int, hush::Ref<PanelTaskUI>> _allTaskPanel;
  /// The canvas on the manager's own object.
  hush::Canvas* _uiCanvas = nullptr;

  hush::Canvas* UICanvas() const { return _uiCanvas; }
  const std::vector<hush::Ref<PanelUI>>& allPanels() const { return _allPanel; }

  /// Subscribes the screens to what root tells them (start-up, scene loads, a level started,
  /// won, lost, its end screen closed, back to the menu); each event goes to root's UI manager
  /// of the moment. The scene assembly calls it once per root.
  static void Connect(Root& root);
  /// Sets up the menu and the transition screen, registers and initialises every panel, then
  /// opens the menu. Once, at root start-up.
  void Init();
  void OpenMenu();
  /// A run or a revive has begun: the menu closes, then every panel.
  void GameStarted();
  /// Close on every registered panel, in registry order (busy and closed ones ignore it).
  void CloseAllPanel();
  void OpenWinWindow();
  void OpenLoseWindow();
  void OpenRevive();
  void OpenTimeOut();
  /// Opens the transition screen.
  void FullSplashScreenOpen();
  /// The transition screen has closed: back to the menu state.
  void ClosedSplashScreen();
  /// Opens the currency shop over whatever is open.
  void OpenShop();
  /// The rate button's action: nothing.
  void RateGame();
  /// Opens the settings panel, from the menu (true) or from a level (false).
  void OpenSetting(bool menu);
  /// A flight of count coins from a world position to the coin counter.
  void ShowCoinFx(glm::vec3 position, int count);
  /// A flight of count crystals from a world position to the crystal counter.
  void ShowCrystalFx(glm::vec3 position, int count);
  /// Loads a scene behind the loading screen; onClose runs once the new scene is active.
  void LoadScene(int index, std::function<void()> onClose);
  /// Whether the started game's loading screen is up (fading in, loading or fading out): a
  /// scene that is already active under it is not yet seen by the player.
  static bool LoadingScreenUp();
  /// Opens the task panel registered under mission (a random one when random is set or
  /// nothing is registered under it) with onComplete as its completion callback.
  void OpenMissionTask(int mission, bool random, std::function<void()> onComplete);

  /// Whether the main menu is shown or showing.
  bool IsMenuOpen() const;
  /// The class names of every open panel and every shown view in the loaded scenes
  /// ("PanelPauseUI", "UIMain"), in the engine's enumeration order: what a snapshot of the
  /// game lists as open.
  static std::vector<std::string> OpenWindowNames();

 private:
  int GetRAndomKey() const;
};
