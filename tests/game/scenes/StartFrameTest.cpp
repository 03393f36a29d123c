// The first look at a level: whatever the camera shows of the goals as the loading screen lifts
// (the start point, the birds, the captains, the mission points) is in plain sight, never under
// the HUD's pills and buttons, on every layout of every mode and at a computer's and a phone's
// size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/LevelController.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"
#include "tests/game/economy/EconomyGame.h"

using namespace hush;

namespace {

struct ScreenBox {
  float x0, y0, x1, y1;  // screen pixels, y up
  bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

struct StartFrameScreen {
  const char* name;
  int width, height;
};
constexpr StartFrameScreen kStartFrameScreens[] = {{"1280x720", 1280, 720}, {"2400x1080", 2400, 1080}};

// The four open modes; a seed picks one of a mode's layouts, and these seeds reach every one.
constexpr ModeGameType kStartFrameModes[] = {ModeGameType::BabyBirdRescue, ModeGameType::MissionImpossible, ModeGameType::BloodHunt,
                                   ModeGameType::RoomEscape};
constexpr uint64_t kStartFrameSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};

class StartFrameTest : public EconomyGame {
 protected:
  // What the HUD draws over the level: every graphic of the level's screen layer that shows,
  // but for the goal and danger pointers, which stand at the screen's edge for what is out of
  // sight and so never over a goal in sight.
  static std::vector<std::pair<std::string, ScreenBox>> HudBoxes() {
    std::vector<std::pair<std::string, ScreenBox>> boxes;
    CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>();
    if (!layer) return boxes;
    for (Graphic* g : layer->gameObject()->GetComponentsInChildren<Graphic>()) {
      if (!g->gameObject()->activeInHierarchy() || g->color.a < 0.05f) continue;
      if (g->gameObject()->GetComponentInParent<WaypointIndicator>()) continue;
      auto* rect = g->gameObject()->GetComponent<RectTransform>();
      if (!rect) continue;
      ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
      for (const glm::vec3& c : rect->GetWorldCorners()) {
        b.x0 = std::min(b.x0, c.x), b.y0 = std::min(b.y0, c.y), b.x1 = std::max(b.x1, c.x), b.y1 = std::max(b.y1, c.y);
      }
      if (!b.Empty()) boxes.emplace_back(g->gameObject()->name, b);
    }
    return boxes;
  }

  // Where a goal's drawing lands on the screen, clipped to the screen.
  static ScreenBox BoxOnScreen(const Renderer& r, int width, int height) {
    RectF w = r.WorldBounds();
    Camera* cam = Camera::main();
    // The camera counts pixels down from the top, the screen layer up from the bottom.
    glm::vec2 a = cam->WorldToScreenPoint({w.x, w.y, 0.0f});
    glm::vec2 b = cam->WorldToScreenPoint({w.xMax(), w.y + w.h, 0.0f});
    a.y = float(height) - a.y;
    b.y = float(height) - b.y;
    ScreenBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    box.x0 = std::max(box.x0, 0.0f), box.y0 = std::max(box.y0, 0.0f);
    box.x1 = std::min(box.x1, float(width)), box.y1 = std::min(box.y1, float(height));
    return box;
  }

  template <class T>
  static void AddGoals(std::vector<std::pair<std::string, const Renderer*>>& goals, const char* what) {
    for (T* goal : FindObjectsOfType<T>(false)) {
      for (Renderer* r : goal->gameObject()->template GetComponentsInChildren<Renderer>()) {
        if (r->gameObject()->activeInHierarchy() && r->enabled()) goals.emplace_back(std::string(what) + " " + r->gameObject()->name, r);
      }
    }
  }
};

TEST_F(StartFrameTest, NoGoalInSightAtTheStartIsUnderTheHud) {
  int inSight = 0;
  for (const StartFrameScreen& screen : kStartFrameScreens) {
    for (ModeGameType mode : kStartFrameModes) {
      std::set<std::string> layouts;
      size_t listed = 0;
      for (uint64_t seed : kStartFrameSeeds) {
        SCOPED_TRACE(std::string(screen.name) + " mode " + std::to_string(int(mode)) + " seed " + std::to_string(seed));
        MakeHarness({.seed = seed, .screenWidth = screen.width, .screenHeight = screen.height}, AdFill::Never);
        StartGame();
        for (const char* key : {"ModeMissionimpossible", "ModeBloodHunt", "ModeRoomEscape"}) Settings::SetInt(key, 1);
        Root::GameManager()->StartGame(mode);
        GameController* gc = nullptr;
        ASSERT_TRUE(h->StepUntil([&] {
          gc = Session::Find<GameController>();
          return gc && gc->player && !UIManager::LoadingScreenUp();
        }, 900));
        h->Step();  // the first frame the player sees
        const std::string layout = gc->levelController->gameObject()->name;
        layouts.insert(layout);
        listed = gc->modeParameters[static_cast<size_t>(GameController::targetMode)].levelsController.size();
        std::vector<std::pair<std::string, const Renderer*>> goals;
        AddGoals<StartLevelPoint>(goals, "start point");
        AddGoals<KeyLevel>(goals, "bird");
        AddGoals<BossCaptainWoggle>(goals, "captain");
        AddGoals<MissionInLevel>(goals, "mission");
        ASSERT_FALSE(goals.empty());
        const auto hud = HudBoxes();
        ASSERT_GE(hud.size(), 3u) << "the HUD's pills and buttons";
        for (const auto& [goal, renderer] : goals) {
          ScreenBox seen = BoxOnScreen(*renderer, screen.width, screen.height);
          if (seen.Empty()) continue;
          ++inSight;
          for (const auto& [part, box] : hud) {
            EXPECT_FALSE(seen.Overlaps(box)) << layout << ": the " << goal << " is under the HUD's " << part;
          }
        }
        TearDown();
      }
      SCOPED_TRACE(std::string(screen.name) + " mode " + std::to_string(int(mode)));
      EXPECT_EQ(layouts.size(), listed) << "the seeds reach every layout of the mode";
    }
  }
  // The start point shows at the start of every bird and captain level, and now and then a goal.
  EXPECT_GT(inSight, 90);
  std::printf("goals in sight at the start: %d\n", inSight);
}

}  // namespace
