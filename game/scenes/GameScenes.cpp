#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LoadSceneBarIndex.h"
#include "game/gameplay/UILodingScene.h"
#include "game/scenes/GameCatalogues.h"
#include "game/scenes/SceneKit.h"
#include "game/services/AdsController.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioTable.h"
#include "game/services/PoolFx.h"
#include "game/ui/UIManager.h"

using namespace hush;
using namespace SceneKit;

namespace GameScenes {
namespace {

// The start-up loader waits this long before loading the menu: long enough for the title to
// read, short enough that nobody taps at a frozen screen.
constexpr float kStartupDelaySeconds = 1.2f;
// Loading screens sit above every other canvas.
constexpr int kLoadingCanvasOrder = 1000;

struct EffectLook {
  const char* name;
  Color start;
  Color end;
  int burst;
  float speedMin, speedMax;
  float size;
  float gravity;
};

// The seven short effects the pools hand out: each a burst that is over within half a second.
constexpr EffectLook kEffects[] = {
    {"FxHit", Palette::Yellow, Palette::Cream.WithAlpha(0.0f), 14, 2.5f, 4.5f, 0.16f, 0.0f},
    {"FxBlood", Palette::Red, Color::FromHex(0xb02c3a, 0.0f), 22, 1.0f, 3.5f, 0.18f, -4.0f},
    {"FxFirework", Palette::Gold, Palette::Lilac.WithAlpha(0.0f), 30, 3.0f, 6.0f, 0.14f, -2.0f},
    {"FxRainbow", Palette::Teal, Palette::Purple.WithAlpha(0.0f), 26, 1.5f, 4.0f, 0.2f, 0.0f},
    {"FxImpactWait", Palette::Cream, Palette::Cream.WithAlpha(0.0f), 10, 0.4f, 1.0f, 0.3f, 0.0f},
    {"FxImpact", Palette::InkSoft, Palette::Ink.WithAlpha(0.0f), 18, 2.0f, 5.0f, 0.2f, 0.0f},
    {"FxSmoke", Color::FromHex(0x9aa0ab, 0.8f), Color::FromHex(0xd5d8de, 0.0f), 16, 0.5f, 1.5f, 0.35f, 1.0f},
};

void RegisterEffectTemplates() {
  for (const EffectLook& look : kEffects) {
    Templates::Register(look.name, [look] {
      auto* go = GameObject::Create(look.name);
      ParticleSettings s;
      s.burstCount = look.burst;
      s.durationSeconds = 0.1f;
      s.lifetimeMinSeconds = 0.25f;
      s.lifetimeMaxSeconds = 0.45f;
      s.speedMin = look.speedMin;
      s.speedMax = look.speedMax;
      s.startSize = look.size;
      s.endSize = 0.0f;
      s.startColor = look.start;
      s.endColor = look.end;
      s.gravity = look.gravity;
      s.drag = 2.0f;
      s.playOnAwake = true;
      // Effects finish while the game is frozen under a panel, as their pools count real time.
      s.useUnscaledTime = true;
      go->AddComponent<ParticleSystem>(s)->sortingOrder = 50;
      return go;
    });
  }
}

// A full-screen screen with a title and a bar; returns the bar and fills in the group.
UiImage* BuildLoadingScreen(RectTransform* parent, CanvasGroup*& group, const std::string& caption) {
  RectTransform* screen = Fill("LoadingScreen", parent);
  group = screen->gameObject()->AddComponent<CanvasGroup>();
  auto* back = screen->gameObject()->AddComponent<UiImage>();
  back->color = Palette::Ink;
  Label("Title", screen, "Hushrooms", 140, Palette::Cream, {1400, 220}, {0, 120}, TextAnchor::MiddleCenter, true);
  Label("Caption", screen, caption, 44, Palette::Lilac, {1400, 80}, {0, -20});
  return ProgressBar("Progress", screen, {900, 36}, {0, -180}, Palette::Gold);
}

void BuildRoot() {
  auto* go = GameObject::Create("Root");
  auto* root = go->AddComponent<Root>();
  if (Root::_instance != root) return;  // a copy: it has already asked to go
  auto* catalogues = go->AddComponent<GameCatalogues>();
  catalogues->Load();
  root->_dataManager = go->AddComponent<DataManager>();
  root->_gameManager = go->AddComponent<GameManager>();
  root->_gameManager->modeData = &catalogues->modes;
  root->_gameManager->skinData = catalogues->skins.listSkinResource.empty() ? nullptr : &catalogues->skins;

  // The UI canvas lives under the root and survives with it.
  Canvas* canvas = Canvas::Create({.name = "UICanvas", .parent = &go->transform(), .sortingOrder = kLoadingCanvasOrder});
  root->_uIManager = canvas->gameObject()->AddComponent<UIManager>();
  auto* loading = canvas->gameObject()->AddComponent<UILodingScene>();
  CanvasGroup* group = nullptr;
  loading->progressValue = BuildLoadingScreen(canvas->rectTransform(), group, "Loading...");
  loading->_canvasGroup = group;
  group->gameObject()->SetActive(false);
  root->_uIManager->uILodingScene = loading;
}

void BuildStartupLoader() {
  Canvas* canvas = Canvas::Create({.name = "StartupCanvas", .sortingOrder = kLoadingCanvasOrder + 1});
  CanvasGroup* group = nullptr;
  UiImage* bar = BuildLoadingScreen(canvas->rectTransform(), group, "Tiptoeing in...");
  RectTransform* notice = RectTransform::Create("NoConnection", canvas->rectTransform(),
                                                {.anchoredPosition = {0, -320}, .sizeDelta = {1100, 150}});
  auto* noticeBack = notice->gameObject()->AddComponent<UiImage>();
  noticeBack->color = Palette::Red.WithAlpha(0.92f);
  Label("Text", notice, "No internet connection.\nConnect to keep playing.", 42, Palette::Cream, {1060, 140});
  notice->gameObject()->SetActive(false);
  auto* loader = canvas->gameObject()->AddComponent<LoadSceneBarIndex>();
  loader->indexScene = kMenu;
  loader->timeToStar = kStartupDelaySeconds;
  loader->loadOnstar = true;
  loader->progressValue = bar;
  loader->root = canvas->gameObject();
  loader->noConnection = notice->gameObject();
}

// A full-screen background on a canvas of its own, with the scene's world camera.
RectTransform* BuildBackground(Color background) {
  WorldCamera(background);
  Canvas* canvas = Canvas::Create({.name = "SceneCanvas"});
  RectTransform* fill = Fill("Backdrop", canvas->rectTransform());
  auto* back = fill->gameObject()->AddComponent<UiImage>();
  back->color = background;
  back->raycastTarget = false;
  return fill;
}

// A labelled background for scenes whose content later work fills in.
void BuildBackdrop(const std::string& title, const std::string& subtitle, Color background) {
  RectTransform* fill = BuildBackground(background);
  Label("Title", fill, title, 110, Palette::Cream, {1600, 180}, {0, 80}, TextAnchor::MiddleCenter, true);
  Label("Subtitle", fill, subtitle, 44, Palette::Lilac, {1600, 120}, {0, -60});
}

}  // namespace

void RegisterAll() {
  RegisterEffectTemplates();
  auto withLine = [](const char* name, void (*build)()) {
    return [name, build] {
      Log::Info(std::string(name) + " scene active");
      build();
    };
  };
  SceneManager::Register(kStart, "Start", withLine("Start", BuildStart));
  SceneManager::Register(kMenu, "Menu", withLine("Menu", BuildMenu));
  SceneManager::Register(kGameplay, "Gameplay", withLine("Gameplay", BuildGameplay));
  SceneManager::Register(kTutorial, "Tutorial", withLine("Tutorial", BuildTutorial));
}

void BuildStart() {
  WorldCamera(Palette::Ink);
  BuildRoot();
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

// Until the main menu arrives, the menu scene shows the mode catalogue as it stands: every
// mode with its title, what it is about, and whether it is open, for sale or coming.
void BuildMenu() {
  RectTransform* fill = BuildBackground(Color::FromHex(0x4a4458));
  Label("Title", fill, "Hushrooms", 96, Palette::Cream, {1600, 140}, {0, 430}, TextAnchor::MiddleCenter, true);
  GameManager* gm = Root::GameManager();
  if (!gm || !gm->modeData) return;
  const auto& modes = gm->modeData->ListInfoMap;
  constexpr glm::vec2 kCard{420, 330};
  constexpr float kGap = 30;
  for (size_t i = 0; i < modes.size() && i < 8; ++i) {
    const ModeGame& m = modes[i];
    int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
    glm::vec2 pos{(col - 1.5f) * (kCard.x + kGap), 160 - row * (kCard.y + kGap)};
    bool soon = m.isCommingSoon && !m.isUnlock;
    UiImage* card = Image("Mode" + std::to_string(i), fill, soon ? Palette::Ink : Palette::Paper, kCard, pos);
    card->raycastTarget = false;
    RectTransform* r = card->rectTransform();
    Color ink = soon ? Palette::Lilac : Palette::Ink;
    Label("Name", r, m.ModeText, 40, ink, {390, 70}, {0, 110}, TextAnchor::MiddleCenter, true);
    Label("About", r, m.description, 28, ink, {380, 140}, {0, 10});
    std::string state = m.isUnlock ? "Play" : soon ? "Coming soon" : std::to_string(m.crystalToUnclok) + " diamonds";
    UiImage* badge = Image("State", r, m.isUnlock ? Palette::Green : soon ? Palette::InkSoft : Palette::Purple, {300, 64},
                           {0, -115});
    badge->raycastTarget = false;
    Label("Text", badge->rectTransform(), state, 30, Palette::Cream, {290, 60});
  }
}

void BuildGameplay() {
  BuildBackdrop("Gameplay", "The rooms are being built.", Color::FromHex(0x2e3d8f));
  GameObject::Create("GameController")->AddComponent<GameController>();
  auto* fxObject = GameObject::Create("PoolFx");
  fxObject->SetActive(false);  // templates first, then Awake builds the pools
  auto* fx = fxObject->AddComponent<PoolFx>();
  fx->_hitFx = {"FxHit"};
  fx->_blodFx = {"FxBlood"};
  fx->_fireworkFx = {"FxFirework"};
  fx->_rainbowFx = {"FxRainbow"};
  fx->_impactWaitFx = {"FxImpactWait"};
  fx->_impactFx = {"FxImpact"};
  fx->_smokeFx = {"FxSmoke"};
  fxObject->SetActive(true);
}

void BuildTutorial() { BuildBackdrop("Tutorial", "Learn to sneak, hide and rescue.", Color::FromHex(0x2e7a52)); }

}  // namespace GameScenes
