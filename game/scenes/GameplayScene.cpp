#include "engine/core/GameObject.h"
#include "game/gameplay/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TemplateNames.h"
#include "game/services/PoolFx.h"

using namespace hush;

namespace {

void BuildEffectsPool() {
  auto* fxObject = GameObject::Create("PoolFx");
  fxObject->SetActive(false);  // templates first, then Awake builds the pools
  auto* fx = fxObject->AddComponent<PoolFx>();
  fx->_hitFx = {TemplateNames::kFxHit};
  fx->_blodFx = {TemplateNames::kFxBlood};
  fx->_fireworkFx = {TemplateNames::kFxFirework};
  fx->_rainbowFx = {TemplateNames::kFxRainbow};
  fx->_impactWaitFx = {TemplateNames::kFxImpactWait};
  fx->_impactFx = {TemplateNames::kFxImpact};
  fx->_smokeFx = {TemplateNames::kFxSmoke};
  fxObject->SetActive(true);
}

}  // namespace

namespace GameScenes {

void BuildGameplay() {
  SceneKit::Backdrop("Gameplay", "The rooms are being built.", Color::FromHex(0x2e3d8f));
  GameObject::Create("GameController")->AddComponent<GameController>();
  BuildEffectsPool();
}

}  // namespace GameScenes
