#include "game/ui/UIManager.h"

#include "engine/core/SceneManager.h"
#include "game/gameplay/UILodingScene.h"

void UIManager::Init() { OpenMenu(); }

void UIManager::LoadScene(int index, std::function<void()> onClose) {
  if (uILodingScene) {
    uILodingScene->LoadScene(index, std::move(onClose));
    return;
  }
  auto op = hush::SceneManager::LoadSceneAsync(index);
  if (op && onClose) op->completed.Subscribe(std::move(onClose));
}

void UIManager::GameStarted() {
  CloseMenu();
  CloseAllPanel();
}

void UIManager::OpenMenu() {
  menuOpen = true;
  onMenuOpened.Invoke();
}

void UIManager::CloseMenu() { menuOpen = false; }
void UIManager::CloseAllPanel() {}
void UIManager::OpenWinWindow() {}
void UIManager::OpenLoseWindow() {}
void UIManager::FullSplashScreenOpeen() {}
