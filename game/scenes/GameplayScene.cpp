#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "game/props/CameraTuto.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/MapOverride.h"
#include "game/gameplay/ModeParametersCatalogue.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/props/GamePlayMenu.h"
#include "game/actors/TouchPad.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TemplateNames.h"
#include "game/services/PoolFx.h"

using namespace hush;

namespace {

// The target camera outranks the main one, so switching its object on takes the view.
constexpr int kMainCameraPriority = 10;
constexpr int kTargetCameraPriority = 20;
// The follow lags a little behind the player, which reads as a camera rather than a lock.
constexpr float kFollowDampingSeconds = 0.12f;
// The follow camera looks a little above the player: the HUD's band takes the top of the screen,
// and the start point, which every layout puts just north of where the player appears, would
// sit under its pills at the level's start. With 1.5 the top of the captains' mat round it still
// went under them at 1280 x 720 and 2400 x 1080.
constexpr glm::vec2 kLookAbovePlayer{0.0f, 1.8f};
// The level's screen layer (stick and HUD) sits under the UI manager's panels and loading screen.
constexpr int kScreenCanvasOrder = 100;
// Outside any level the world shows the colour of the house's outside walls.
constexpr Color kOutsideColor = Color::FromHex(0x2b2235);

void BuildEffectsPool() {
  auto* fxObject = GameObject::Create("PoolFx");
  fxObject->SetActive(false);  // templates first, then Awake builds the pools
  auto* fx = fxObject->AddComponent<PoolFx>();
  fx->_hitFx = {TemplateNames::kFxHit};
  fx->_bloodFx = {TemplateNames::kFxBlood};
  fx->_fireworkFx = {TemplateNames::kFxFirework};
  fx->_rainbowFx = {TemplateNames::kFxRainbow};
  fx->_impactWaitFx = {TemplateNames::kFxImpactWait};
  fx->_impactFx = {TemplateNames::kFxImpact};
  fx->_smokeFx = {TemplateNames::kFxSmoke};
  fxObject->SetActive(true);
}

VirtualCamera* BuildVirtualCamera(const char* name, int priority) {
  auto* go = GameObject::Create(name);
  auto* cam = go->AddComponent<VirtualCamera>();
  cam->priority = priority;
  cam->orthographicSize = kDefaultOrthographicSize;
  cam->followDampingSeconds = kFollowDampingSeconds;
  return cam;
}

// The world camera driven by a brain, the two follow cameras, and the switcher between them
// (returned).
CameraTuto* BuildCameraRig() {
  Camera* camera = SceneKit::WorldCamera(kOutsideColor);
  camera->gameObject()->AddComponent<CameraBrain>();
  VirtualCamera* main = BuildVirtualCamera("CameraMain", kMainCameraPriority);
  VirtualCamera* target = BuildVirtualCamera("CameraTarget", kTargetCameraPriority);
  main->followOffset = kLookAbovePlayer;
  target->gameObject()->SetActive(false);
  auto* switcher = GameObject::Create("CameraSwitcher")->AddComponent<CameraTuto>();
  switcher->mainCameraVirtual = main;
  switcher->targetCameraVirtual = target;
  return switcher;
}

// What of the screen layer the level's objects ask for.
struct ScreenLayer {
  TouchPad* stick = nullptr;
  GamePlayMenu* hud = nullptr;  // null while there is none
};

// The screen layer with the HUD and the stick.
ScreenLayer BuildScreenLayer() {
  Canvas* canvas = Canvas::Create({.name = "CanvasScreenSpace", .sortingOrder = kScreenCanvasOrder});
  canvas->gameObject()->AddComponent<CanvasScreenSpace>();
  ScreenLayer layer{.stick = GameplayParts::BuildStick(canvas->rectTransform())};
  layer.hud = GameplayParts::BuildHud(canvas->rectTransform());
  GameplayParts::BuildLevelScreen(canvas->rectTransform());
  return layer;
}

GameController* BuildController(GamePlayMenu* hud) {
  auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
  ModeParametersCatalogue::LoadAsset(gc->modeParameters);
  // A map played from its file is every entry's one layout; the entries keep their goals.
  if (MapOverride::Active()) {
    for (ModeParameters& entry : gc->modeParameters) entry.levelsController = {hush::Template{MapOverride::TemplateName()}};
  }
  gc->gamePlayMenu = hud;
  // Opened without a mode (targetMode -1) the scene plays the first layout of the first entry.
  gc->levelControllerPref = gc->modeParameters.empty() || gc->modeParameters[0].levelsController.empty()
                               ? hush::Template{TemplateNames::kFallbackLevel}
                               : gc->modeParameters[0].levelsController[0];
  gc->fallbackLevelPref = {TemplateNames::kFallbackLevel};
  gc->playerPref = {TemplateNames::kPlayer};
  gc->aiPref = {TemplateNames::kCompanion};
  gc->keyLevel = {TemplateNames::kKeyLevel};
  gc->bossTweezleBird = {TemplateNames::kBossTweezleBird};
  gc->bossGrundleWexley = {TemplateNames::kBossGrundleWexley};
  gc->bossQuillara = {TemplateNames::kBossQuillara};
  gc->captainWoggle = {TemplateNames::kCaptainWoggle};
  gc->dummyBossEnemy = {TemplateNames::kDummyBoss};
  return gc;
}

}  // namespace

namespace GameplayParts {

GameController* BuildLevelScene() {
  CameraTuto* cameras = BuildCameraRig();
  ScreenLayer screen = BuildScreenLayer();
  GameController* gc = BuildController(screen.hud);
  gc->context.cameras = cameras;
  gc->context.touchPad = screen.stick;
  BuildEffectsPool();
  return gc;
}

}  // namespace GameplayParts

namespace GameScenes {

void BuildGameplay() { GameplayParts::BuildLevelScene(); }

}  // namespace GameScenes
