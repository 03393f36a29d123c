#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/gameplay/LoadSceneBarIndex.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RootBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/services/AdsController.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioTable.h"

using namespace hush;
using namespace SceneKit;

namespace {

// The start-up loader waits this long before loading the menu: long enough for the title to
// read, short enough that nobody taps at a frozen screen.
constexpr float kStartupDelaySeconds = 1.2f;

void BuildStartupLoader() {
  Canvas* canvas = Canvas::Create({.name = "StartupCanvas", .sortingOrder = RootBuilder::kLoadingCanvasOrder + 1});
  CanvasGroup* group = nullptr;
  UiImage* bar = RootBuilder::BuildLoadingScreen(canvas->rectTransform(), group, "Tiptoeing in...");
  RectTransform* notice = RectTransform::Create("NoConnection", canvas->rectTransform(),
                                                {.anchoredPosition = {0, -320}, .sizeDelta = {1100, 150}});
  auto* noticeBack = notice->gameObject()->AddComponent<UiImage>();
  noticeBack->color = Palette::Red.WithAlpha(0.92f);
  Label("Text", notice, "No internet connection.\nConnect to keep playing.", 42, Palette::Cream, {1060, 140});
  notice->gameObject()->SetActive(false);
  auto* loader = canvas->gameObject()->AddComponent<LoadSceneBarIndex>();
  loader->indexScene = GameScenes::kMenu;
  loader->timeToStar = kStartupDelaySeconds;
  loader->loadOnstar = true;
  loader->progressValue = bar;
  loader->root = canvas->gameObject();
  loader->noConnection = notice->gameObject();
}

}  // namespace

namespace GameScenes {

void BuildStart() {
  WorldCamera(Palette::Ink);
  RootBuilder::BuildRoot();
  if (!AudioManager::instance) {
    AudioTable table;
    if (!AudioTable::Load("data/audio_table.json", table)) Log::Error("Start scene: the game runs without sound");
    AudioManager::Create(std::move(table));
  }
  if (!AdsController::Instance) {
    auto* ads = GameObject::Create("AdsController");
    DontDestroyOnLoad(ads);  // the ad service lives for the whole process
    ads->AddComponent<AdsController>();
  }
  BuildStartupLoader();
}

}  // namespace GameScenes
