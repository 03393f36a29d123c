// Monsters in a real level: the gameplay scene with a shipped layout, its characters and its
// bosses, as a run starts them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/PathAgent.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/testing/TestHarness.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/Character.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Enemy.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ModeParametersCatalogue.h"
#include "game/actors/LevelController.h"
#include "game/actors/Spawning.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/StateSnapshot.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// The captain entry: one big monster dropping dummies, and the companions of its entry.
constexpr int kCaptainEntry = 1;

class MonsterInLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameScenes::RegisterAll();
    std::vector<ModeParameters> entries;
    ASSERT_TRUE(ModeParametersCatalogue::LoadAsset(entries));
    // The player and the entry's companions; the tests below work with three of them.
    const size_t characters = 1 + static_cast<size_t>(entries[kCaptainEntry].targetCountAi);
    ASSERT_GE(characters, 4u);
    GameController::targetMode = kCaptainEntry;
    SceneManager::LoadScene(GameScenes::kGameplay);
    ASSERT_TRUE(h.StepUntil([characters] {
      LevelController* l = LevelController::Running();
      return l && l->listMonster.size() == 1 && l->listCharacter.size() == characters;
    }, 120));
    level = LevelController::Running();
    monster = level->listMonster[0].Get();
  }
  void TearDown() override { GameController::targetMode = -1; }

  // Puts an actor's agent somewhere, as if it had walked there.
  static void Place(PathAgent* agent, glm::vec3 at) { agent->Teleport(at); }
  Character* Companion(int i) const { return level->listCharacter[1 + i].Get(); }

  TestHarness h;
  LevelController* level = nullptr;
  Enemy* monster = nullptr;
};

TEST_F(MonsterInLevelTest, ACaughtCompanionShowsDeadInTheSnapshot) {
  // Away from the others, who still stand where they were spawned.
  Character* victim = Companion(2);
  victim->StopMove();  // it would wander off
  glm::vec3 start = level->listCharacter[0]->transform().position();
  glm::vec3 at = start;
  while (glm::distance(at, start) < 6.0f) at = level->RandomPoint();
  Place(victim->gameObject()->GetComponent<PathAgent>(), at);
  Place(monster->aiPath.Get(), at + glm::vec3(0.3f, 0.0f, 0.0f));
  monster->_timer = -1.0f;
  ASSERT_TRUE(h.StepUntil([&] { return victim->isDead; }, 60));
  EXPECT_EQ(monster->characterCaught.Get(), victim);

  nlohmann::json state = StateSnapshot::Take();
  ASSERT_EQ(state["characters"].size(), level->listCharacter.size());
  for (size_t i = 0; i < level->listCharacter.size(); ++i) {
    EXPECT_EQ(state["characters"][i]["isDead"].get<bool>(), i == 3) << i;
  }
  EXPECT_TRUE(state["monsters"][0]["isAttack"].get<bool>());
}

TEST_F(MonsterInLevelTest, ADummyStunsOnContactAndIsReplacedOnItsMonstersInterval) {
  GameController* gc = Session::Find<GameController>();
  ASSERT_TRUE(gc->ifDummyBoss);
  monster->StopAllRoutines();  // its own first drop is not under test
  monster->_timer = 1000.0f;   // nor its hunting
  monster->timeDropDummy = 4;
  AddDummyBoss(*level, gc->dummyBossEnemy, monster);
  std::vector<DummyBoss*> dummies = level->bossPoint->GetComponentsInChildren<DummyBoss>();
  ASSERT_EQ(dummies.size(), 1u);
  Ref<DummyBoss> dummy = dummies[0];

  Character* victim = Companion(0);
  victim->StopMove();
  victim->gameObject()->GetComponent<PathAgent>()->isStopped = true;
  Place(dummy->aiPath.Get(), victim->transform().position() + glm::vec3(0.2f, 0.0f, 0.0f));
  ASSERT_TRUE(h.StepUntil([&] { return victim->isStunned; }, 30));
  EXPECT_FALSE(victim->isMove);
  h.Step(1);
  EXPECT_FALSE(dummy) << "the dummy exploded";
  const float hit = Time::time;

  // Back on its feet after its stun animation.
  const float stun = victim->skeletonAnimation->GetDuration("stun");
  ASSERT_GT(stun, 0.0f);
  ASSERT_TRUE(h.StepUntil([&] { return !victim->isStunned; }, 600));
  EXPECT_NEAR(Time::time - hit, stun, 0.05f);
  EXPECT_TRUE(victim->isMove);

  // The replacement comes timeDropDummy seconds after the explosion, not before.
  auto live = [&] {
    size_t n = 0;
    for (DummyBoss* d : level->bossPoint->GetComponentsInChildren<DummyBoss>()) n += !d->gameObject()->isDestroying();
    return n;
  };
  ASSERT_TRUE(h.StepUntil([&] { return live() == 1; }, 600));
  EXPECT_NEAR(Time::time - hit, 4.0f, 0.05f);
}

// The screen-edge arrows point at every captain still to be rescued.
TEST_F(MonsterInLevelTest, EveryCaptainHasItsArrow) {
  ASSERT_EQ(level->listBossCaptain.size(), 6u);
  for (const auto& captain : level->listBossCaptain) {
    ASSERT_TRUE(captain->waypoint);
    EXPECT_EQ(captain->waypoint->target(), captain->gameObject());
    EXPECT_TRUE(captain->waypoint->gameObject()->activeSelf());
  }
}

}  // namespace
