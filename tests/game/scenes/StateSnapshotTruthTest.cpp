// The state snapshot tells the truth about a level's goal: the steps done and in all as the HUD
// shows them, and each mission point open, worked on or done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Text.h"
#include "game/actors/Character.h"
#include "game/gameplay/GameController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/GamePlayMenu.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/StateSnapshot.h"
#include "game/ui/DisplayUI.h"

using namespace hush;
using nlohmann::json;

namespace {

// The missions entry of the level parameters.
constexpr int kMissionsEntry = 2;

class StateSnapshotTruthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameScenes::RegisterAll();
    GameController::targetMode = kMissionsEntry;
    SceneManager::LoadScene(GameScenes::kGameplay);
    ASSERT_TRUE(h.StepUntil(
        [] {
          json s = StateSnapshot::Take();
          return s["missions"].size() >= 2 && s["goalTotal"].is_number() && s["goalTotal"].get<int>() > 0;
        },
        600));
    h.Step();
    missions = FindObjectsOfType<MissionInLevel>();
    ASSERT_EQ(missions.size(), StateSnapshot::Take()["missions"].size());
    // The companions work missions of their own: the ones under test are taken from them.
    for (Character* c : FindObjectsOfType<Character>()) c->StopAllRoutines();
  }
  void TearDown() override { GameController::targetMode = -1; }

  // The snapshot's entry of a mission point, found by where it stands.
  static json EntryOf(const json& state, const MissionInLevel* m) {
    glm::vec3 p = m->transform().position();
    for (const json& e : state["missions"]) {
      if (std::abs(e["x"].get<float>() - p.x) < 1e-3f && std::abs(e["y"].get<float>() - p.y) < 1e-3f) return e;
    }
    ADD_FAILURE() << "no entry for " << m->gameObject()->name;
    return json::object();
  }
  // The HUD's goal counter as a player reads it ("1/3").
  static std::string Counter() {
    auto huds = FindObjectsOfType<GamePlayMenu>();
    return huds.empty() || !huds[0]->completeCount ? "" : huds[0]->completeCount->_displayText->text();
  }

  TestHarness h;
  std::vector<MissionInLevel*> missions;
};

TEST_F(StateSnapshotTruthTest, GoalStepsAndMissionStatesAreWhatTheLevelShows) {
  json state = StateSnapshot::Take();
  const int total = static_cast<int>(missions.size());
  int done = state["goalDone"].get<int>();
  EXPECT_EQ(state["goalTotal"].get<int>(), total);
  EXPECT_EQ(Counter(), std::to_string(done) + "/" + std::to_string(total));

  MissionInLevel* a = nullptr;
  for (MissionInLevel* m : missions) {
    if (!m->completed && !m->waiting) a = m;
  }
  ASSERT_NE(a, nullptr);
  struct Expect {
    bool waiting, completed;
  };
  auto check = [&](const char* when, Expect e) {
    SCOPED_TRACE(when);
    json entry = EntryOf(StateSnapshot::Take(), a);
    EXPECT_EQ(entry["waiting"].get<bool>(), e.waiting);
    EXPECT_EQ(entry["completed"].get<bool>(), e.completed);
  };
  check("open", {false, false});
  a->OpenMissionAi();
  check("a companion works on it", {true, false});
  a->NotComplete();
  check("the companion gave up", {false, false});
  a->OpenMissionAi();
  h.Step();
  a->CompleteMissionByAi();
  h.Step();
  state = StateSnapshot::Take();
  EXPECT_TRUE(EntryOf(state, a)["completed"].get<bool>());
  EXPECT_EQ(state["goalDone"].get<int>(), done + 1);
  EXPECT_EQ(state["goalTotal"].get<int>(), total);
  EXPECT_EQ(Counter(), std::to_string(done + 1) + "/" + std::to_string(total));
}

}  // namespace
