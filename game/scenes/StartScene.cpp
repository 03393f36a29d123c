#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/ui/LoadSceneBarIndex.h"
#include "game/scenes/GameCatalogues.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RootBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/services/AdsController.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioTable.h"
#include "game/services/Session.h"

using namespace hush;
using namespace SceneKit;

namespace {

// The start-up loader waits this long before loading the menu: long enough for the title to
// read, short enough that nobody taps at a frozen screen.
constexpr float kStartupDelaySeconds = 1.2f;

void BuildStartupLoader() {
  Canvas* canvas = Canvas::Create({.name = "StartupCanvas", .sortingOrder = RootBuilder::kLoadingCanvasOrder + 1});
  CanvasGroup* group = nullptr;
  UiImage* bar = RootBuilder::BuildLoadingScreen(canvas->rectTransform(), group, "loading.startup");
  RectTransform* notice = RectTransform::Create("NoConnection", canvas->rectTransform(),
                                                {.anchoredPosition = {0, -320}, .sizeDelta = {1100, 150}});
  auto* noticeBack = notice->gameObject()->AddComponent<UiImage>();
  noticeBack->color = Palette::Red.WithAlpha(0.92f);
  Label("Text", notice, "loading.noConnection", 42, Palette::Cream, {1060, 140});
  notice->gameObject()->SetActive(false);
  auto* loader = canvas->gameObject()->AddComponent<LoadSceneBarIndex>();
  loader->indexScene = GameScenes::kMenu;
  loader->timeToStar = kStartupDelaySeconds;
  loader->loadOnstar = true;
  loader->progressValue = bar;
  loader->root = canvas->gameObject();
  loader->noConnection = notice->gameObject();
}

// The game cannot run without its catalogues: say so on screen, where the start-up loader
// would be, instead of opening an empty menu. The log already holds the line naming the file
// and the field.
void BuildCannotStartScreen(const std::string& brokenAsset) {
  Canvas* canvas = Canvas::Create({.name = "CannotStartCanvas", .sortingOrder = RootBuilder::kLoadingCanvasOrder + 1});
  RectTransform* screen = Fill("CannotStart", canvas->rectTransform());
  screen->gameObject()->AddComponent<UiImage>()->color = Palette::Ink;
  // The broken file may be the text catalogue itself: then these words are the built-in English.
  auto text = [](const char* key, const char* english) { return Texts::Has(key) ? key : english; };
  Label("Title", screen, text("loading.title", "Hushrooms"), 140, Palette::Cream, {1400, 220}, {0, 160},
        TextAnchor::MiddleCenter, true);
  Label("Message", screen,
        text("start.cannotStart", "The game cannot start: one of its data files is damaged.\nReinstalling the game mends it."),
        48, Palette::Cream, {1600, 160}, {0, -40});
  Text* file = Label("File", screen, "", 36, Palette::Lilac, {1600, 60}, {0, -170});
  Texts::Set(file, text("start.file", "{file}"), {{"file", brokenAsset}});
}

}  // namespace

namespace GameScenes {

namespace {
std::function<void(const std::string&)>& CannotStartHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

void WhenCannotStart(std::function<void(const std::string&)> handler) { CannotStartHandler() = std::move(handler); }

void BuildStart() {
  WorldCamera(Palette::Ink);
  RootBuilder::BuildRoot();
  if (!Session::Find<AudioManager>()) {
    AudioTable table;
    if (!AudioTable::Load("data/audio_table.json", table)) Log::Error("Start scene: the game runs without sound");
    AudioManager::Create(std::move(table));
  }
  if (!Session::Find<AdsController>()) {
    auto* ads = GameObject::Create("AdsController");
    DontDestroyOnLoad(ads);  // the ad service lives for the whole process
    ads->AddComponent<AdsController>();
  }
  Root* root = Session::Find<Root>();
  const GameCatalogues* catalogues = root ? root->gameObject()->GetComponent<GameCatalogues>() : nullptr;
  if (catalogues && !catalogues->loaded) {
    Log::Info("Start scene: the game cannot start without " + catalogues->brokenAsset);
    BuildCannotStartScreen(catalogues->brokenAsset);
    if (CannotStartHandler()) CannotStartHandler()(catalogues->brokenAsset);
    return;
  }
  BuildStartupLoader();
}

}  // namespace GameScenes
