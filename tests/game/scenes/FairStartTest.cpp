// The first seconds of a level and of a revived run belong to the player: monsters appear far from
// the start, no monster takes the player as its target or catches it during the start's grace
// (which counts only once the loading screen has gone), and the monster that caught a revived
// player walks off.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/DestinationSetter.h"
#include "game/actors/Enemy.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameController.h"
#include "game/actors/LevelController.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

class FairStartTest : public EconomyGame {
 protected:
  GameController* gc() { return Session::Find<GameController>(); }
  Player0* player() { return gc()->player.Get(); }
  Enemy* monster() { return gc()->levelController->listMonster.front().Get(); }
  // Puts the level's monster right beside the player, hunting at its next frame.
  void MonsterOnThePlayer() {
    Enemy* m = monster();
    m->transform().SetPosition(player()->transform().position() + glm::vec3(0.5f, 0.0f, 0.0f));
    m->_timer = -1.0f;
  }
};

TEST_F(FairStartTest, NoCatchInTheStartsGraceAndMonstersAppearFarFromTheStart) {
  for (float fps : {60.0f, 24.0f}) {
    SCOPED_TRACE(fps);
    MakeHarness({.fixedDelta = 1.0f / fps}, AdFill::Never);
    StartGame();
    Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
    ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !gc()->levelController->listMonster.empty(); }, 900));
    LevelController* level = gc()->levelController.Get();
    float fromStart = glm::distance(monster()->transform().position2D(), glm::vec2(level->PlayerStart()));
    EXPECT_GE(fromStart, LevelController::kMonsterSpawnDistance);
    ASSERT_TRUE(UIManager::LoadingScreenUp());
    ASSERT_TRUE(h->StepUntil([] { return !UIManager::LoadingScreenUp(); }, 600));
    EXPECT_FLOAT_EQ(player()->spareSeconds, Player0::kStartGraceSeconds) << "none of it spent under the screen";

    // A monster standing on the player all through the grace neither catches nor chases it.
    h->StepSeconds(1.0f);
    MonsterOnThePlayer();
    while (player()->Spared()) {
      h->Step();
      if (player()->Spared()) {
        ASSERT_FALSE(monster()->isAttack && monster()->characterCaught.Get() == player());
      }
      MonsterOnThePlayer();
    }
    EXPECT_FALSE(player()->isDead);
    // Then the run is on.
    h->StepSeconds(1.0f);
    EXPECT_TRUE(player()->isDead) << "caught once the grace is over";
    TearDown();
  }
}

TEST_F(FairStartTest, TheMonsterThatCaughtARevivedPlayerWalksOff) {
  MakeHarness({}, AdFill::Always);
  StartGame();
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !UIManager::LoadingScreenUp(); }, 900));
  player()->spareSeconds = 0.0f;
  // The companions are out of the monster's reach: the player is all it could hunt.
  for (const auto& c : gc()->levelController->listCharacter) {
    if (c && c.Get() != player()) c->spareSeconds = 1000.0f;
  }
  MonsterOnThePlayer();
  ASSERT_TRUE(h->StepUntil([&] { return player()->isDead; }, 120));
  h->StepSeconds(2.0f);  // the attack has ended; the revive offer is up
  ASSERT_FALSE(monster()->isAttack);
  // As the video ends the monster stands over the player, as one that has just caught it does
  // (where it wanders meanwhile depends on the seeded world).
  monster()->transform().SetPosition(player()->transform().position() + glm::vec3(0.5f, 0.0f, 0.0f));
  auto apart = [&] { return glm::distance(monster()->transform().position2D(), player()->transform().position2D()); };
  const float atTheRevive = apart();
  gc()->RevivePlayer();
  h->Step();
  // The monster heads for a place far from the player...
  hush::GameObject* headingFor = monster()->aiDestination->target.Get();
  ASSERT_TRUE(headingFor);
  EXPECT_GE(glm::distance(headingFor->transform().position2D(), player()->transform().position2D()),
            Player0::kReviveClearDistance);
  // ...and the revived player, standing still, is alive after its protection and the monster's
  // back-off, the monster walking away (how far it got depends on the walls on its way).
  h->StepSeconds(Player0::kReviveProtectionSeconds + 0.5f);
  EXPECT_FALSE(player()->isDead);
  EXPECT_GT(apart(), atTheRevive + 3.0f);
}

}  // namespace
