/*
 * Assembles the persistent root object: the catalogues, the data and game managers, and a UI
 * canvas beneath it holding the menu, panels, reward flights and loading screen. Order matters,
 * since later steps use pointers stored by earlier ones. A second root stops before anything is
 * connected or built.
 */
#include "game/scenes/RootBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/ui/UILoadingScene.h"
#include "game/scenes/GameCatalogues.h"
#include "game/scenes/MenuBuilder.h"
#include "game/scenes/PanelBuilders.h"
#include "game/scenes/RewardFlights.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

using namespace hush;
using namespace SceneKit;

namespace RootBuilder {

// Returns the progress bar's image and hands the screen's CanvasGroup back through group, so the
// caller can drive the bar and the whole screen separately.
UiImage* BuildLoadingScreen(RectTransform* parent, CanvasGroup*& group, const std::string& caption) {
  RectTransform* screen = Fill("LoadingScreen", parent);
  group = screen->gameObject()->AddComponent<CanvasGroup>();
  auto* back = screen->gameObject()->AddComponent<UiImage>();
  back->color = Palette::Ink;
  Label("Title", screen, "loading.title", 140, Palette::Cream, {1400, 220}, {0, 120}, TextAnchor::MiddleCenter, true);
  Label("Caption", screen, caption, 44, Palette::Lilac, {1400, 80}, {0, -20});
  return ProgressBar("Progress", screen, {900, 36}, {0, -180}, Palette::Gold);
}

void BuildRoot() {
  auto* go = GameObject::Create("Root");
  auto* root = go->AddComponent<Root>();
  if (Session::Find<Root>() != root) return;  // a copy: it has already asked to go
  GameManager::Connect(*root);
  UIManager::Connect(*root);
  auto* catalogues = go->AddComponent<GameCatalogues>();
  catalogues->Load();
  root->_dataManager = go->AddComponent<DataManager>();
  root->_gameManager = go->AddComponent<GameManager>();
  // Both pointers lead into the catalogues component, which sits on the same object as the
  // manager. An empty skin list is passed on as null.
  root->_gameManager->modeData = &catalogues->modes;
  root->_gameManager->skinData = catalogues->skins.listSkinResource.empty() ? nullptr : &catalogues->skins;

  // The UI canvas lives under the root and survives with it.
  Canvas* canvas = Canvas::Create({.name = "UICanvas", .parent = &go->transform(), .sortingOrder = kLoadingCanvasOrder});
  root->_uIManager = canvas->gameObject()->AddComponent<UIManager>();
  // The menu has to be stored before BuildPanels runs, because that call gives it the settings
  // panel.
  root->_uIManager->_tutoWindow = MenuBuilder::BuildMainMenu(canvas->rectTransform(), &catalogues->modes);
  PanelBuilders::BuildPanels(root->_uIManager, canvas->rectTransform());
  EconomyPanels::BuildFlights(root->_uIManager, canvas->rectTransform());
  // The component sits on the canvas, not on the screen it controls, so switching the screen off
  // below leaves it active.
  auto* loading = canvas->gameObject()->AddComponent<UILoadingScene>();
  CanvasGroup* group = nullptr;
  loading->progressValue = BuildLoadingScreen(canvas->rectTransform(), group, "loading.loading");
  loading->_canvasGroup = group;
  group->gameObject()->SetActive(false);
  root->_uIManager->_loadingSceneWindow = loading;
}

}  // namespace RootBuilder
