// A player at a mission's task panel is left alone by the monsters; once the task is done, or the
// panel closed unfinished, the player is fair game again.
#include <gtest/gtest.h>

#include "engine/nav/PathAgent.h"
#include "game/actors/Enemy.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/core/ModesData.h"
#include "game/gameplay/GameController.h"
#include "game/actors/LevelController.h"
#include "game/props/GamePlayMenu.h"
#include "game/props/MissionInLevel.h"
#include "game/ui/PanelTaskUI.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

class BusyAtAMissionTest : public EconomyGame {
 protected:
  GameController* gc() { return Session::Find<GameController>(); }
  Player0* player() { return gc()->player.Get(); }
  static PanelTaskUI* OpenTask() {
    for (PanelTaskUI* task : FindObjectsOfType<PanelTaskUI>(true)) {
      if (task->isOpen()) return task;
    }
    return nullptr;
  }
  // The level's monster comes to stand beside the player, and is given a few seconds.
  bool CaughtWithTheMonsterBeside() {
    LevelController* level = gc()->levelController.Get();
    for (const auto& m : level->listMonster) {
      if (!m) continue;
      glm::vec3 at = player()->transform().position() + glm::vec3(0.4f, 0.0f, 0.0f);
      if (auto* agent = m->gameObject()->GetComponent<PathAgent>()) {
        agent->Teleport(at);
      } else {
        m->transform().SetPosition(at);
      }
    }
    return h->StepUntil([&] { return player()->isDead; }, 60 * 6);
  }
};

TEST_F(BusyAtAMissionTest, AFinishedOrAbandonedTaskLeavesThePlayerFairGameAgain) {
  for (bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "task done" : "task panel closed unfinished");
    MakeHarness();
    StartGame();
    ModesData* modes = Root::GameManager()->modeData;
    modes->Unlock(*modes->Find(ModeGameType::MissionImpossible));
    Root::GameManager()->StartGame(ModeGameType::MissionImpossible);
    ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !UIManager::LoadingScreenUp(); }, 900));
    ASSERT_FALSE(gc()->levelController->listMonster.empty());
    player()->spareSeconds = 0.0f;  // the level's start grace is not what this test is about
    // The companions are out of the game, so the player is the only one a monster can go for.
    for (const auto& c : gc()->levelController->listCharacter) {
      if (c && c.Get() != player()) c->Die();
    }
    MissionInLevel* mission = nullptr;
    for (const auto& m : gc()->levelController->listMissionIngame) {
      if (m && !m->waiting && !m->completed) mission = m.Get();
    }
    ASSERT_NE(mission, nullptr);
    player()->TryOpen(mission);
    gc()->gamePlayMenu->Action();
    h->StepSeconds(0.5f);
    PanelTaskUI* task = OpenTask();
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(CaughtWithTheMonsterBeside()) << "left alone at the task";
    if (finish) {
      for (int step = 0; step < 20 && !task->tackComplete; ++step) task->TaskComplete();
    } else {
      task->Close();
    }
    ASSERT_TRUE(h->StepUntil([] { return OpenTask() == nullptr; }, 60 * 5));
    EXPECT_EQ(mission->completed, finish);
    EXPECT_TRUE(CaughtWithTheMonsterBeside()) << "fair game again";
    TearDown();
  }
}

}  // namespace
