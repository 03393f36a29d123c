// The monster, boss, dummy, doctor and captain templates. Stand-ins until the monsters land: an
// object with the component attached.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/BossGrundleWexley.h"
#include "game/actors/BossKrankAI.h"
#include "game/actors/BossQuillara.h"
#include "game/actors/BossTweezleBird.h"
#include "game/actors/DoctorBoss.h"
#include "game/actors/DummyBoss.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameTags.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace {

template <class T>
void RegisterStandIn(const char* name, int layer, const char* tag = nullptr) {
  Templates::Register(name, [name, layer, tag] {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    if (tag) go->tag = tag;
    go->AddComponent<T>();
    return go;
  });
}

}  // namespace

namespace GameTemplates {

void RegisterMonsters() {
  RegisterStandIn<BossTweezleBird>(TemplateNames::kBossTweezleBird, GameLayers::kMonster);
  RegisterStandIn<BossGrundleWexley>(TemplateNames::kBossGrundleWexley, GameLayers::kMonster);
  RegisterStandIn<BossQuillara>(TemplateNames::kBossQuillara, GameLayers::kMonster);
  RegisterStandIn<BossKrankAI>(TemplateNames::kBossKrankAI, GameLayers::kMonster);
  RegisterStandIn<DummyBoss>(TemplateNames::kDummyBoss, GameLayers::kDummy);
  RegisterStandIn<DoctorBoss>(TemplateNames::kDoctorBoss, GameLayers::kMonster);
  RegisterStandIn<BossCaptainWoggle>(TemplateNames::kCaptainWoggle, GameLayers::kItem, GameTags::kCaptainWoggle);
}

}  // namespace GameTemplates
