// A character caught while carrying a bird drops it where it fell, in the level as it runs: the
// bird lies there to be picked up again, and brought home it counts once.
#include <gtest/gtest.h>

#include "engine/nav/PathAgent.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameController.h"
#include "game/actors/LevelController.h"
#include "game/props/GamePlayMenu.h"
#include "game/props/KeyLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/scenes/StateSnapshot.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

class DeathDropTest : public EconomyGame {
 protected:
  GameController* gc() { return Session::Find<GameController>(); }
  LevelController* level() { return gc()->levelController.Get(); }
  Player0* player() { return gc()->player.Get(); }
};

TEST_F(DeathDropTest, ABirdDroppedByACaughtCompanionLiesWhereItFellAndCountsOnceWhenBroughtHome) {
  MakeHarness();
  StartGame();
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !UIManager::LoadingScreenUp(); }, 900));
  player()->spareSeconds = 1000.0f;  // the monsters leave the player be: only the companion is caught
  // A companion carrying a bird (taken out of the world, as a pick-up does), standing still.
  PlayerAI* carrier = nullptr;
  for (const auto& c : level()->listCharacter) {
    if (auto* ai = dynamic_cast<PlayerAI*>(c.Get()); ai && !carrier) carrier = ai;
  }
  ASSERT_NE(carrier, nullptr);
  carrier->StopAllRoutines();
  carrier->StopMove();
  KeyLevel* bird = level()->listKey.back().Get();
  bird->gameObject()->SetActive(false);
  carrier->keyDrop = bird;
  h->StepSeconds(0.5f);
  const glm::vec3 fell = carrier->transform().position();
  const int done = gc()->gamePlayMenu->_countComplete;
  carrier->Die();
  h->Step();
  EXPECT_TRUE(bird->gameObject()->activeSelf());
  EXPECT_LT(glm::distance(bird->transform().position(), fell), 1e-3f) << "where its carrier fell";
  EXPECT_FALSE(carrier->keyDrop);
  bool listed = false;
  const nlohmann::json state = StateSnapshot::Take();
  for (const auto& k : state["keys"]) {
    if (k["idIcon"].get<int>() == bird->idIcon) listed = k["active"].get<bool>();
  }
  EXPECT_TRUE(listed) << "the snapshot shows it lying there";

  // The player picks it up where it lies and brings it home: one more step of the goal.
  player()->transform().SetPosition(fell);
  ASSERT_TRUE(h->StepUntil([&] { return player()->keyDrop.Get() == bird; }, 30));
  player()->transform().SetPosition(level()->startPoint->transform().position());
  ASSERT_TRUE(h->StepUntil([&] { return !player()->keyDrop; }, 30));
  h->StepSeconds(0.5f);
  EXPECT_EQ(gc()->gamePlayMenu->_countComplete, done + 1);
  EXPECT_TRUE(level()->startPoint->_levelKeyId.at(bird->idIcon)->activeSelf()) << "its slot is filled";
}

}  // namespace
