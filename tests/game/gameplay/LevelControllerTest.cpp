/*
 * Checks a level layout without the controller's start routine: random points on its grid, the
 * nearest character, the random goal, key placement, the lists of spawned objects and the
 * waypoints. The fixture creates the layout, and each test shapes its grid and lists by hand.
 * Where the goal matters, a controller is made but not activated; it is linked to the level or
 * entered in the session so that its rules and the level find each other. After a Destroy a frame
 * is stepped before results are read, since the lists keep their entries and the code must skip
 * those whose object is gone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/Character.h"
#include "game/actors/Spawning.h"
#include "tests/game/gameplay/LevelFixture.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

class LevelControllerTest : public ::testing::Test {
 protected:
  // The templates must be registered before the layout is instantiated from one. level and grid
  // are components of root, so they last only as long as it does.
  void SetUp() override {
    LevelFixture::RegisterTemplates();
    root = Instantiate(LevelFixture::kLevel);
    level = root->GetComponent<LevelController>();
    grid = root->GetComponent<GridGraph>();
  }
  void TearDown() override {
    Templates::ClearRegistrations();
  }

  // Adds to the end of listCharacter, so the order of calls is the order in which ties are
  // decided. The position is set in world space after parenting, so it holds wherever
  // characterPoint lies.
  Character* AddCharacter(const char* name, glm::vec3 at) {
    auto* go = GameObject::Create(name, &level->characterPoint->transform());
    go->transform().SetPosition(at);
    auto* c = go->AddComponent<PlayerAI>();
    level->listCharacter.push_back(c);
    return c;
  }
  void BlockAll() {
    for (auto& n : grid->nodes) grid->SetWalkable(n.x, n.y, false);
  }

  TestHarness h;
  GameObject* root = nullptr;
  LevelController* level = nullptr;
  GridGraph* grid = nullptr;
};

// The cell of a point of the test grid.
const GridNode* CellOf(GridGraph* grid, glm::vec3 p) { return grid->GetNode(p); }

TEST_F(LevelControllerTest, RandomPointLandsOnAWalkableCellWhereThereAreAny) {
  // Only one row of eight walkable cells out of 64: every pick must still find one.
  for (auto& n : grid->nodes) grid->SetWalkable(n.x, n.y, n.y == 3);
  // One cell in eight is walkable, so a single pick misses with 7/8. The chance that all 151 picks
  // of a call miss is about two in a billion, so 300 calls can be expected to succeed.
  for (int i = 0; i < 300; ++i) {
    glm::vec3 p = level->RandomPoint();
    const GridNode* cell = CellOf(grid, p);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->y, 3) << "pick " << i;
  }
}

TEST_F(LevelControllerTest, RandomPointOnABlockedGridMakesExactly151PicksAndUsesTheLast) {
  BlockAll();
  const int count = static_cast<int>(grid->nodes.size());
  // Replays the random stream: the loop makes the same draws from the same seed as RandomPoint
  // will, so last holds the index of its final pick. With every cell blocked, no pick ends the
  // search early.
  Random::InitState(77);
  int last = -1;
  for (int i = 0; i < LevelController::kRandomPointPicks; ++i) last = Random::Range(0, count);
  Random::InitState(77);
  glm::vec3 p = level->RandomPoint();
  EXPECT_EQ(CellOf(grid, p), &grid->nodes[static_cast<size_t>(last)]) << "the 151st pick's cell";
  // The point's own two draws inside the cell follow the picks: the stream moved 151 + 2 steps.
  Random::InitState(77);
  // Value is used for the picks as well, since it moves the stream one step just as Range does.
  for (int i = 0; i < LevelController::kRandomPointPicks + 2; ++i) (void)Random::Value();
  float next = Random::Value();
  Random::InitState(77);
  (void)level->RandomPoint();
  // Both values come from the same stream position, so they must be exactly equal; one pick more
  // or less would shift the stream.
  EXPECT_EQ(Random::Value(), next) << "no 152nd pick";
}

TEST_F(LevelControllerTest, RandomPointWithoutAGridIsTheLevelsOwnPosition) {
  Destroy(grid);
  h.Step();
  // The level's own reference is dropped as well, so no grid can be reached through it.
  level->gridPath.Reset();
  // No grid anywhere: no crash, a point at the layout.
  EXPECT_EQ(level->RandomPoint(), root->transform().position());
}

TEST_F(LevelControllerTest, NearestCharacterTieGoesToTheEarlierAndSkipsTheDeadHiddenWinningSparedAndGone) {
  Character* first = AddCharacter("First", {2, 1, 0});
  Character* second = AddCharacter("Second", {0, 1, 0});
  Character* far = AddCharacter("Far", {1, 4, 0});
  float d = 0;
  // From (1, 1) the first two are 1.0 away on either side and Far is 3.0 above, so each one ruled
  // out below hands the choice to the next.
  EXPECT_EQ(Character::CloseTo(*level, {1, 1, 0}, d), first) << "both at 1.0: the one spawned first";
  EXPECT_FLOAT_EQ(d, 1.0f);
  first->isDead = true;
  EXPECT_EQ(Character::CloseTo(*level, {1, 1, 0}, d), second);
  second->isCabinetHide = true;
  EXPECT_EQ(Character::CloseTo(*level, {1, 1, 0}, d), far);
  EXPECT_FLOAT_EQ(d, 3.0f);
  // In the moment between the last goal and the win panel, the winner is nobody's prey, nor is
  // a player inside its grace.
  Character* winner = AddCharacter("Winner", {1, 2, 0});
  winner->isWin = true;
  // Only 0.5 away, nearer than anyone else, so it would be chosen if the grace did not count.
  Character* spared = AddCharacter("Spared", {1, 1.5f, 0});
  spared->spareSeconds = 1.0f;
  EXPECT_EQ(Character::CloseTo(*level, {1, 1, 0}, d), far);
  Destroy(winner->gameObject());
  Destroy(spared->gameObject());
  Destroy(far->gameObject());
  h.Step();
  EXPECT_EQ(Character::CloseTo(*level, {1, 1, 0}, d), nullptr);
  // The distance is written even when no one is found, and is then larger than any real one.
  EXPECT_EQ(d, std::numeric_limits<float>::max());
  EXPECT_EQ(Character::RandomOf(*level), first) << "dead and hidden still count for a random pick; gone ones do not";
}

TEST_F(LevelControllerTest, RandomGoalFollowsTheGoalAndSkipsTakenMissionsAndGoneItems) {
  auto* gc = LevelFixture::MakeController();
  // The level learns the current goal from the running level in the session, so changing idGame
  // below changes what GetRandomKey looks for.
  Session::Put<LevelScope>(gc);
  auto mission = [&](const char* name) {
    auto* m = GameObject::Create(name, &root->transform())->AddComponent<MissionInLevel>();
    level->listMissionIngame.push_back(m);
    return m;
  };
  MissionInLevel* a = mission("A");
  MissionInLevel* b = mission("B");
  gc->idGame = ModeId::Mission;
  a->waiting = true;
  // With both missions on offer a single draw would give B half the time by luck; twenty in a row
  // would do so about once in a million.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(level->GetRandomKey(), b);
  b->completed = true;
  EXPECT_EQ(level->GetRandomKey(), nullptr) << "every mission worked on or done";
  a->NotComplete();
  EXPECT_EQ(level->GetRandomKey(), a) << "a mission given up is offered again";

  level->AddCaptains({LevelFixture::kCaptain});
  gc->idGame = ModeId::CaptainWoggle;
  level->listBossCaptain[0]->gameObject()->SetActive(false);  // carried: still a candidate
  // The other five captains are destroyed, which leaves the inactive one as the only possible
  // answer.
  for (int i = 0; i < 5; ++i) Destroy(level->listBossCaptain[static_cast<size_t>(i + 1)]->gameObject());
  h.Step();
  EXPECT_EQ(level->GetRandomKey(), level->listBossCaptain[0].Get());
  gc->idGame = ModeId::BabyBird;
  EXPECT_EQ(level->GetRandomKey(), nullptr) << "no keys in a captain level";
}

TEST_F(LevelControllerTest, KeyGoalPlacesSixKeysInOrderOnWalkableCellsAndTheHudShowsNoneOfSix) {
  auto* gc = LevelFixture::MakeController();
  // The rules place the keys in the controller's level, so the link must be there before
  // StartBirds.
  gc->levelController = level;
  // Only the right half of the eight columns is walkable, so a key placed without regard to the
  // grid would soon land below column 4.
  for (auto& n : grid->nodes) grid->SetWalkable(n.x, n.y, n.x >= 4);
  gc->rules.StartBirds({LevelFixture::kKey});
  ASSERT_EQ(level->listKey.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    // The id equals the place in the list, so each of the six slots at the start point has one
    // key.
    EXPECT_EQ(level->listKey[static_cast<size_t>(i)]->idIcon, i);
    EXPECT_GE(CellOf(grid, level->listKey[static_cast<size_t>(i)]->transform().position())->x, 4);
    EXPECT_EQ(level->listKey[static_cast<size_t>(i)]->transform().parent(), &level->keyPoint->transform());
  }
  EXPECT_EQ(gc->gamePlayMenu->_total, 6);
  EXPECT_EQ(gc->gamePlayMenu->_countComplete, 0);
}

TEST_F(LevelControllerTest, RegistriesOutliveTheirObjectsAndStopAllSkipsTheGone) {
  auto* gc = LevelFixture::MakeController();
  Session::Put<LevelScope>(gc);
  gc->levelController = level;
  // This companion counts how often it is stopped, which makes the effect of runWon visible.
  LevelFixture::RegisterWith<LevelFixture::CountingCompanion>("T/Counting");
  Player0* player = AddPlayer(*level, {LevelFixture::kPlayer});
  // The two companions take places 1 and 2, behind the player; place 1 is destroyed below and
  // place 2 is the one checked.
  AddAi(*level, {"T/Counting"}, 2);
  AddMonster(*level, {LevelFixture::kBoss});
  ASSERT_EQ(level->listCharacter.size(), 3u);
  ASSERT_EQ(level->listMonster.size(), 1u);
  EXPECT_EQ(level->listCharacter[0].Get(), player) << "the player first";
  EXPECT_EQ(player->transform().localPosition, glm::vec3(0.0f));
  Destroy(level->listCharacter[1]->gameObject());
  Destroy(level->listMonster[0]->gameObject());
  h.Step();
  EXPECT_EQ(level->listCharacter.size(), 3u) << "registries never shrink";
  // The list still holds the destroyed companion and monster, so stopping everyone must pass over
  // entries whose object is gone.
  gc->context.runWon();  // the level's rules stop everyone
  EXPECT_EQ(static_cast<LevelFixture::CountingCompanion*>(level->listCharacter[2].Get())->stops, 1) << "the live ones still stop";
}

TEST_F(LevelControllerTest, WaypointsSwitchBetweenTheGoalsAndTheStartPoint) {
  auto* gc = LevelFixture::MakeController();
  gc->levelController = level;
  // Hangs a plain indicator under its owner, so each waypoint can be switched without touching the
  // key or start point itself.
  auto arrow = [](Component* owner) {
    auto* go = GameObject::Create("Arrow", &owner->transform());
    return go->AddComponent<WaypointIndicator>();
  };
  level->startPoint->waypointArrow = arrow(level->startPoint.Get());
  gc->rules.StartBirds({LevelFixture::kKey});
  for (auto& key : level->listKey) key->waypoint = arrow(key.Get());
  gc->context.goalCarried();  // as the player tells its level on taking an item
  EXPECT_TRUE(level->startPoint->waypointArrow->gameObject()->activeSelf());
  for (auto& key : level->listKey) EXPECT_FALSE(key->waypoint->gameObject()->activeSelf());
  // The first key's entry stays in the list without its object. goalDropped has to skip it and
  // still show the other five, so the last loop begins at 1.
  Destroy(level->listKey[0]->gameObject());
  h.Step();
  gc->context.goalDropped();
  EXPECT_FALSE(level->startPoint->waypointArrow->gameObject()->activeSelf());
  for (size_t i = 1; i < level->listKey.size(); ++i) EXPECT_TRUE(level->listKey[i]->waypoint->gameObject()->activeSelf());
}

}  // namespace
