#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"
#include "game/core/LevelContext.h"
#include "game/gameplay/GameController.h"
#include "game/props/GamePlayMenu.h"
#include "game/props/MissionInLevel.h"

using namespace hush;

namespace {

// Two levels side by side, each a game controller with its HUD, its goal and a mission point
// inside it: what a mission tells its level reaches that level's controller, not the newest one.
struct SideBySide {
  GameController* controller = nullptr;
  GamePlayMenu* hud = nullptr;
  MissionInLevel* mission = nullptr;

  explicit SideBySide(const char* name, ModeId goal) {
    auto* top = GameObject::Create(name);
    top->SetActive(false);  // no start routine: the test places everything itself
    controller = top->AddComponent<GameController>();
    controller->idGame = goal;
    hud = GameObject::Create("Hud")->AddComponent<GamePlayMenu>();
    hud->UpdateComplete(3);
    controller->gamePlayMenu = hud;
    auto* level = GameObject::Create("Level", &top->transform());
    mission = GameObject::Create("Mission", &level->transform())->AddComponent<MissionInLevel>();
  }
};

TEST(TwoLevels, EachLevelsObjectsReachTheirOwnContext) {
  TestHarness h;
  SideBySide a("LevelA", ModeId::Mission);
  SideBySide b("LevelB", ModeId::BabyBird);
  LevelContext::SetCurrent(&b.controller->context);  // b is the newest: a's objects must not care

  EXPECT_EQ(LevelContext::Of(*a.mission), &a.controller->context);
  EXPECT_EQ(LevelContext::Of(*b.mission), &b.controller->context);
  EXPECT_TRUE(LevelContext::Of(*a.mission)->MissionMode());
  EXPECT_FALSE(LevelContext::Of(*b.mission)->MissionMode());
  EXPECT_EQ(LevelContext::Of(*a.mission)->Hud(), a.hud);

  a.mission->CompleteMissionByAi();
  EXPECT_EQ(a.hud->_countComplete, 1) << "the step counts in its own level";
  EXPECT_EQ(b.hud->_countComplete, 0) << "and not in the newest one";
  b.mission->CompleteMissionByAi();
  b.mission->CompleteMissionByAi();
  EXPECT_EQ(a.hud->_countComplete, 1);
  EXPECT_EQ(b.hud->_countComplete, 2);

  // Outside any level an object takes the current one.
  auto* stray = GameObject::Create("Stray")->AddComponent<MissionInLevel>();
  EXPECT_EQ(LevelContext::Of(*stray), &b.controller->context);
  LevelContext::SetCurrent(nullptr);  // the controllers never woke, so they never forget it
}

}  // namespace
