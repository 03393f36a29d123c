// The level's screen layer as a player sees it: which goal markers show in which goal, and where
// the goal arrows sit on a phone's screen of each common shape.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "engine/ui/UiImage.h"
#include "game/actors/DoctorBoss.h"
#include "game/actors/Player0.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/CanvasBoss.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameplayParts.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// A screen size in pixels, with a name that ends up in the test's name.
struct ScreenShape {
  const char* name;
  int width;
  int height;
};
// 16:9, 18:9 and 4:3 phones and tablets held sideways.
constexpr ScreenShape kScreens[] = {{"16x9", 1280, 720}, {"18x9", 2160, 1080}, {"4x3", 1440, 1080}};

// `entry` is the value written to GameController::targetMode before the level loads; `missions`
// says whether mission markers are expected to show.
struct GoalCase {
  const char* name;
  int entry;
  bool missions;
};
constexpr GoalCase kGoals[] = {{"birds", 0, false}, {"captains", 1, false}, {"missions", 2, true}};

// GoogleTest finds these overloads through the argument's namespace, so they must stay beside the
// two structs; failures then print the short name instead of raw bytes.
void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.name; }
void PrintTo(const GoalCase& g, std::ostream* os) { *os << g.name; }

// Loads the gameplay scene once for each pairing of goal and screen shape, and hands the tests a
// running level.
class LevelHudTest : public ::testing::TestWithParam<std::tuple<GoalCase, ScreenShape>> {
 protected:
  void SetUp() override {
    auto [goal, screen] = GetParam();
    h = std::make_unique<TestHarness>(HarnessOptions{.screenWidth = screen.width, .screenHeight = screen.height});
    GameScenes::RegisterAll();
    // Set before the scene loads, so that the level starts in the goal under test.
    GameController::targetMode = goal.entry;
    SceneManager::LoadScene(GameScenes::kGameplay);
    // The controller appears some frames after the load and its player may come later still, so
    // both are awaited, for at most 120 frames, before the level is fetched.
    ASSERT_TRUE(h->StepUntil([] {
      GameController* gc = Session::Find<GameController>();
      return gc && gc->player;
    }, 120));
    level = LevelController::Running();
    // A few more frames let the markers and arrows settle before they are read.
    h->Step(3);
  }
  // targetMode is static and would carry over into the next test, so it goes back to -1. The
  // harness is destroyed before the scene registrations it was using are cleared.
  void TearDown() override {
    GameController::targetMode = -1;
    h.reset();
    SceneManager::ClearRegistrations();
  }

  std::unique_ptr<TestHarness> h;
  LevelController* level = nullptr;
};

// Missions are present in the level whatever the goal; outside the mission goal their markers are
// hidden, not absent. activeInHierarchy is used so that a marker hidden through a parent counts as
// hidden.
TEST_P(LevelHudTest, MissionMarkersAndPadsShowOnlyInTheMissionGoal) {
  const GoalCase& goal = std::get<0>(GetParam());
  ASSERT_FALSE(level->listMissionIngame.empty());
  for (const auto& m : level->listMissionIngame) {
    ASSERT_TRUE(m->waypoint);
    EXPECT_EQ(m->waypoint->activeInHierarchy(), goal.missions) << m->gameObject()->name;
    ASSERT_TRUE(m->missionSprite);
    EXPECT_EQ(m->missionSprite->gameObject()->activeInHierarchy(), goal.missions) << m->gameObject()->name;
    ASSERT_TRUE(m->screenArrow);
    auto* arrow = m->screenArrow->GetComponent<WaypointIndicator>();
    ASSERT_NE(arrow, nullptr);
    // In the mission goal the arrow is not checked, because whether it shows then depends on the
    // target being out of sight.
    if (!goal.missions) {
      EXPECT_FALSE(arrow->isShowing()) << m->gameObject()->name;
    }
  }
}

TEST_P(LevelHudTest, ArrowsSitOnTheScreenEdgeClearOfTheHudAndTheThumbs) {
  const ScreenShape& screen = std::get<1>(GetParam());
  Canvas* canvas = Session::Find<CanvasScreenSpace>()->gameObject()->GetComponent<Canvas>();
  // The safe area and edge margin are in canvas units while arrow positions are in pixels, so
  // every such length is multiplied by this factor before comparing.
  const float scale = canvas->scaleFactor();
  const WaypointSafeArea area = GameplayParts::ArrowSafeArea();
  const float w = static_cast<float>(screen.width), hgt = static_cast<float>(screen.height);
  // Every goal arrow on the screen layer; the level has some goal out of sight at its start.
  int showing = 0;
  for (WaypointIndicator* arrow : FindObjectsOfType<WaypointIndicator>(false)) {
    if (!arrow->isShowing()) continue;
    ++showing;
    SCOPED_TRACE(arrow->gameObject()->name);
    EXPECT_FALSE(arrow->isTargetOnScreen());
    glm::vec3 at = arrow->arrow()->transform().position();  // screen pixels, y up
    // The position counts up from the bottom: on a 720-pixel screen, an arrow at y = 600 is 120
    // from the top.
    const float fromTop = hgt - at.y;
    EXPECT_GE(fromTop, area.top * scale);
    EXPECT_GE(at.x, 0.0f);
    EXPECT_LE(at.x, w);
    EXPECT_GE(at.y, 0.0f);
    // A corner is forbidden only when both coordinates fall inside its box; an arrow may still sit
    // above the box or beside it.
    EXPECT_FALSE(at.x < area.bottomLeftCorner.x * scale && at.y < area.bottomLeftCorner.y * scale);
    EXPECT_FALSE(at.x > w - area.bottomRightCorner.x * scale && at.y < area.bottomRightCorner.y * scale);
    // On the edge: outside the frame's interior, that is on its border (or a corner box's side).
    const float m = arrow->edgeMargin * scale + 2.0f;
    // The extra 2 pixels in the margin absorb rounding, so an arrow resting on the frame is not
    // taken for an interior one.
    bool interior = at.x > m && at.x < w - m && fromTop > area.top * scale + m && at.y > m;
    // An arrow pushed out of a corner box rests one edge margin beyond the box's side, which can
    // lie well inside the frame. Such a place counts as the edge when it is within a pixel of that
    // side.
    bool onEdge = !interior || std::abs(at.x - (area.bottomLeftCorner.x + arrow->edgeMargin) * scale) < 1.0f ||
                  std::abs(at.y - (area.bottomLeftCorner.y + arrow->edgeMargin) * scale) < 1.0f ||
                  std::abs(at.x - (w - (area.bottomRightCorner.x + arrow->edgeMargin) * scale)) < 1.0f ||
                  std::abs(at.y - (area.bottomRightCorner.y + arrow->edgeMargin) * scale) < 1.0f;
    EXPECT_TRUE(onEdge) << at.x << ", " << at.y;
  }
  // Without this, the test would pass with no arrow showing, since the loop would have checked
  // nothing.
  EXPECT_GT(showing, 0);
}

// The doctor strolls near the start in the bird and captain levels, in sight as the level starts,
// its bubble showing the goal's icon; the mission levels have none (the bubble has nothing to say
// there).
TEST(LevelDoctorTest, TheDoctorInSightAtTheStartShowsTheGoal) {
  // Goals are looped over here at the default screen size, so each pass builds its own harness and
  // resets the shared mode and registrations itself.
  for (const GoalCase& goal : kGoals) {
    SCOPED_TRACE(goal.name);
    TestHarness h;
    GameScenes::RegisterAll();
    GameController::targetMode = goal.entry;
    SceneManager::LoadScene(GameScenes::kGameplay);
    ASSERT_TRUE(h.StepUntil([] { return Session::Find<GameController>() && Session::Find<GameController>()->player; }, 120));
    h.Step(10);
    std::vector<DoctorBoss*> doctors = FindObjectsOfType<DoctorBoss>(false);
    if (goal.missions) {
      EXPECT_TRUE(doctors.empty());
    } else {
      ASSERT_EQ(doctors.size(), 1u);
      CanvasBoss* bubble = doctors[0]->canvasControl.Get();
      ASSERT_NE(bubble, nullptr);
      EXPECT_TRUE(bubble->boxChatObject->activeInHierarchy());
      // Entry 1, the captains, expects iconWinMode2; the only other goal reaching this branch is
      // entry 0, the birds, with iconWinMode1.
      const Sprite& expected = goal.entry == 1 ? bubble->iconWinMode2 : bubble->iconWinMode1;
      EXPECT_EQ(bubble->iconObjectImage->sprite.texture, expected.texture);
      // Projects the bubble through the main camera; in sight means strictly inside the screen on
      // both axes.
      glm::vec2 seen = Camera::main()->WorldToScreenPoint(bubble->boxChatObject->transform().position());
      EXPECT_TRUE(seen.x > 0 && seen.y > 0 && seen.x < Screen::width && seen.y < Screen::height) << seen.x << ", " << seen.y;
    }
    GameController::targetMode = -1;
    SceneManager::ClearRegistrations();
  }
}

// Three goals by three screens give nine runs of each test, named like birds_16x9. Test names may
// hold only letters, digits and underscores, hence "16x9" and not "16:9".
INSTANTIATE_TEST_SUITE_P(GoalsAndScreens, LevelHudTest, ::testing::Combine(::testing::ValuesIn(kGoals), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
