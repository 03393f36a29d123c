#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UILodingScene;

/// Owner of the user interface: views, panels, the loading screen. It survives scene loads
/// with the root.
class UIManager : public hush::Component {
 public:
  /// The loading screen every scene change goes through (null: scenes load without one).
  UILodingScene* uILodingScene = nullptr;
  /// Whether the main menu is open.
  bool menuOpen = false;

  /// Builds the views and panels and opens the main menu.
  void Init();
  /// Loads a scene behind the loading screen; onClose runs once the new scene is active.
  void LoadScene(int index, std::function<void()> onClose);
  /// A level has begun: the main menu and every panel close.
  void GameStarted();
  void OpenMenu();
  void CloseMenu();
  void CloseAllPanel();
  void OpenWinWindow();
  void OpenLoseWindow();
  /// Opens the transition screen.
  void FullSplashScreenOpeen();

  /// Raised when the main menu opens (screens built later listen here).
  hush::Event<> onMenuOpened;
};
