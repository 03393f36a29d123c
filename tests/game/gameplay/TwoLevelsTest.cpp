#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/Player0.h"
#include "game/actors/TouchPad.h"
#include "game/actors/Spawning.h"
#include "game/core/LevelContext.h"
#include "game/gameplay/GameController.h"
#include "game/props/CameraTuto.h"
#include "game/props/GamePlayMenu.h"
#include "game/props/MissionInLevel.h"
#include "game/services/Session.h"
#include "tests/game/gameplay/LevelFixture.h"

using namespace hush;

namespace {

// Two levels side by side, each a game controller with its HUD, its goal, its camera switcher,
// its stick and a layout with a mission point inside it: what a level's objects ask and tell
// reaches that level, not the newest (running) one.
struct SideBySide {
  GameController* controller = nullptr;
  GamePlayMenu* hud = nullptr;
  CameraTuto* cameras = nullptr;
  TouchPad* pad = nullptr;
  LevelController* layout = nullptr;
  MissionInLevel* mission = nullptr;

  explicit SideBySide(const char* name, ModeId goal) {
    controller = GameObject::Create(name)->AddComponent<GameController>();
    controller->SetEnabled(false);  // no start routine: the test places everything itself
    controller->idGame = goal;
    hud = GameObject::Create("Hud")->AddComponent<GamePlayMenu>();
    hud->UpdateComplete(3);
    controller->gamePlayMenu = hud;
    cameras = GameObject::Create("Cameras")->AddComponent<CameraTuto>();
    cameras->mainCameraVirtual = GameObject::Create("Main")->AddComponent<VirtualCamera>();
    pad = GameObject::Create("Stick")->AddComponent<TouchPad>();
    controller->context.cameras = cameras;  // as the scene assembly hands them over
    controller->context.touchPad = pad;
    layout = Instantiate(LevelFixture::kLevel, &controller->transform())->GetComponent<LevelController>();
    controller->levelController = layout;
    mission = GameObject::Create("Mission", &layout->transform())->AddComponent<MissionInLevel>();
  }
};

TEST(TwoLevels, EachLevelsObjectsReachTheirOwnContext) {
  TestHarness h;
  LevelFixture::RegisterTemplates();
  SideBySide a("LevelA", ModeId::Mission);
  SideBySide b("LevelB", ModeId::BabyBird);
  ASSERT_EQ(LevelContext::Running(), &b.controller->context) << "b is the newest: a's objects must not care";

  EXPECT_EQ(LevelContext::Of(*a.mission), &a.controller->context);
  EXPECT_EQ(LevelContext::Of(*b.mission), &b.controller->context);
  EXPECT_TRUE(LevelContext::Of(*a.mission)->MissionMode());
  EXPECT_FALSE(LevelContext::Of(*b.mission)->MissionMode());
  EXPECT_EQ(LevelContext::Of(*a.mission)->Hud(), a.hud);
  EXPECT_EQ(LevelController::Of(*a.mission), a.layout);
  EXPECT_EQ(LevelController::Of(*b.mission), b.layout);

  a.mission->CompleteMissionByAi();
  EXPECT_EQ(a.hud->_countComplete, 1) << "the step counts in its own level";
  EXPECT_EQ(b.hud->_countComplete, 0) << "and not in the newest one";
  b.mission->CompleteMissionByAi();
  b.mission->CompleteMissionByAi();
  EXPECT_EQ(a.hud->_countComplete, 1);
  EXPECT_EQ(b.hud->_countComplete, 2);

  // Each layout spawns its own player, which steers with its level's stick and takes its
  // level's camera, and counts in its own registry.
  Player0* playerA = AddPlayer(*a.layout, {LevelFixture::kPlayer});
  Player0* playerB = AddPlayer(*b.layout, {LevelFixture::kPlayer});
  h.Step();
  EXPECT_EQ(playerA->joystick.Get(), a.pad);
  EXPECT_EQ(playerB->joystick.Get(), b.pad);
  EXPECT_EQ(a.cameras->mainCameraVirtual->follow(), &playerA->transform());
  EXPECT_EQ(b.cameras->mainCameraVirtual->follow(), &playerB->transform());
  ASSERT_EQ(a.layout->listCharacter.size(), 1u);
  EXPECT_EQ(a.layout->listCharacter[0].Get(), playerA);
  EXPECT_EQ(LevelController::Of(*playerA), a.layout);

  // A run won in one level stops that level's actors only: each level's rules hear their own.
  LevelFixture::RegisterWith<LevelFixture::CountingCompanion>("T/Counting");
  AddAi(*a.layout, {"T/Counting"}, 1);
  AddAi(*b.layout, {"T/Counting"}, 1);
  auto stops = [](const SideBySide& level) {
    return static_cast<LevelFixture::CountingCompanion*>(level.layout->listCharacter.back().Get())->stops;
  };
  a.controller->context.runWon();
  EXPECT_EQ(stops(a), 1);
  EXPECT_EQ(stops(b), 0);

  // Outside any level an object takes the running one; with no level running, none.
  auto* stray = GameObject::Create("Stray")->AddComponent<MissionInLevel>();
  EXPECT_EQ(LevelContext::Of(*stray), &b.controller->context);
  EXPECT_EQ(LevelController::Of(*stray), b.layout);
  Destroy(b.controller->gameObject());
  h.Step();
  EXPECT_EQ(LevelContext::Running(), nullptr) << "a level that goes stops being the running one";
  EXPECT_EQ(LevelContext::Of(*stray), nullptr);
  EXPECT_EQ(LevelContext::Of(*a.mission), &a.controller->context) << "the other level stands";
}

}  // namespace
