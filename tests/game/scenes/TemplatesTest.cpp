#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/BossGrundleWexley.h"
#include "game/actors/BossKrankAI.h"
#include "game/actors/BossQuillara.h"
#include "game/actors/BossTweezleBird.h"
#include "game/actors/DoctorBoss.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/gameplay/EndLevelPoint.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameTags.h"
#include "game/gameplay/KeyLevel.h"
#include "game/gameplay/MissionInLevel.h"
#include "game/gameplay/StartLevelPoint.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/Holepipe.h"
#include "game/props/Machine.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace {

template <class T>
bool Has(GameObject* go) {
  return go->GetComponentInChildren<T>(true) != nullptr;
}

// Every template the game controller and the level loader ask for by name exists, carries the
// component its callers look for, and the tags and layers contacts are recognised by.
TEST(GameTemplatesTest, EveryNamedTemplateBuildsWithItsComponentTagAndLayer) {
  TestHarness h;
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  struct Case {
    const char* name;
    std::function<bool(GameObject*)> has;
    const char* tag;
    int layer;
  };
  const Case cases[] = {
      {TemplateNames::kPlayer, Has<Player0>, GameTags::kPlayer, GameLayers::kCharacter},
      {TemplateNames::kCompanion, Has<PlayerAI>, nullptr, GameLayers::kCharacter},
      {TemplateNames::kBossTweezleBird, Has<BossTweezleBird>, nullptr, GameLayers::kMonster},
      {TemplateNames::kBossGrundleWexley, Has<BossGrundleWexley>, nullptr, GameLayers::kMonster},
      {TemplateNames::kBossQuillara, Has<BossQuillara>, nullptr, GameLayers::kMonster},
      {TemplateNames::kBossKrankAI, Has<BossKrankAI>, nullptr, GameLayers::kMonster},
      {TemplateNames::kDummyBoss, Has<DummyBoss>, nullptr, GameLayers::kDummy},
      {TemplateNames::kDoctorBoss, Has<DoctorBoss>, nullptr, -1},
      {TemplateNames::kCaptainWoggle, Has<BossCaptainWoggle>, GameTags::kCaptainWoggle, -1},
      {TemplateNames::kKeyLevel, Has<KeyLevel>, GameTags::kItemPullDrag, -1},
      {TemplateNames::kStartPoint, Has<StartLevelPoint>, nullptr, -1},
      {TemplateNames::kMissionPoint, Has<MissionInLevel>, GameTags::kMission, -1},
      {TemplateNames::kEndPoint, Has<EndLevelPoint>, nullptr, -1},
      {TemplateNames::kDoor, Has<Door>, nullptr, -1},
      {TemplateNames::kCabinet, Has<Cabinet>, GameTags::kCabinet, -1},
      {TemplateNames::kHolepipe, Has<Holepipe>, GameTags::kHolepipe, -1},
      {TemplateNames::kMachine, Has<Machine>, nullptr, -1},
      {TemplateNames::kDestinationMarker, [](GameObject*) { return true; }, nullptr, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Instantiate(c.name);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(c.has(go));
    if (c.tag) {
      EXPECT_EQ(go->tag, c.tag);
    }
    if (c.layer >= 0) {
      EXPECT_EQ(go->layer, c.layer);
    }
  }
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  Templates::ClearRegistrations();
}

}  // namespace
