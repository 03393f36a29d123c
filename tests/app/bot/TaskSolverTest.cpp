/*
 * Plays every registered task panel through the automatic player at two frame rates. An input
 * system looks at the screen, lets the solver work the task panels it sees and feeds the hands,
 * while the test only opens panels and steps frames until they complete and close.
 */
#include <gtest/gtest.h>

#include "app/bot/BotEyes.h"
#include "app/bot/BotHands.h"
#include "app/bot/TaskSolver.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/PanelBuilders.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {

// The real task panels, worked by the automatic player's eyes, solver and thumbs at the start
// of each frame, as in play.
class TaskSolverTest : public ::testing::TestWithParam<float> {
 protected:
  explicit TaskSolverTest() : h({.fixedDelta = GetParam()}) {}
  void SetUp() override {
    Canvas* canvas = Canvas::Create({.name = "UICanvas"});
    ui = canvas->gameObject()->AddComponent<UIManager>();
    ui->_panelTask = SceneKit::Fill("PanelTasks", canvas->rectTransform());
    // The panels must exist before Init, which registers those present at start-up.
    PanelBuilders::BuildTaskPanels(ui->_panelTask);
    ui->Init();
    h.engine().AddSystem(
        FrameStage::Input,
        [this] {
          // The clock moves first, so the eyes and the solver work with the same time within a
          // frame.
          now += Engine::Get().RealFrameSeconds();
          Sight sight = eyes.Look(now);
          for (const PanelSight& p : sight.panels) {
            if (TaskSolver::IsTaskPanel(p)) solver.Work(p, now, hands);
          }
          hands.Feed(Engine::Get().RealFrameSeconds());
        },
        -100, true);
  }
  // Declared first and so destroyed last, after the members below that its input system uses.
  TestHarness h;
  UIManager* ui = nullptr;
  BotEyes eyes;
  BotHands hands;
  TaskSolver solver;
  double now = 0.0;
};

TEST_P(TaskSolverTest, FinishesEveryTaskPanelByItsGestures) {
  for (const auto& [id, panel] : ui->_allTaskPanel) {
    SCOPED_TRACE(panel->gameObject()->name);
    int done = 0;
    ui->OpenMissionTask(id, false, [&] { ++done; });
    // The limit is counted in frames: 12 seconds are about 720 at 60 a second and 288 at 24.
    EXPECT_TRUE(h.StepUntil([&] { return panel->tackComplete; }, static_cast<int>(12.0f / GetParam())));
    EXPECT_EQ(done, 1);
    // Waiting for idle hands keeps a leftover gesture from reaching the next panel.
    EXPECT_TRUE(h.StepUntil([&] { return !panel->isOpen() && hands.Idle(); }, static_cast<int>(3.0f / GetParam())))
        << "the panel closes after its banner and the thumb is lifted";
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TaskSolverTest, ::testing::Values(1.0f / 60.0f, 1.0f / 24.0f));

}  // namespace
