/*
 * Drives the task panels with simulated pointer input and checks when a task counts as finished. A
 * test opens a panel by mission id through UIManager, lets 0.4 s pass, plays a gesture in card
 * coordinates, then reads the panel's tackComplete flag and, where it passed a callback, how often
 * that ran. The finish and reopen tests share one table of complete gestures, while the tests of
 * unfinished tasks bring their own shorter input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/PanelBuilders.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {

// Screen point of a point of an open task card (its centre is the screen's centre, y up).
glm::vec2 OnCard(float x, float y) { return {960 + x, 540 - y}; }

// The id both opens the panel and looks it up afterwards. play gets only the harness, so a gesture
// can act on a panel through input alone.
struct Gesture {
  int missionId;
  const char* name;
  std::function<void(TestHarness&)> play;
};

const std::vector<Gesture>& Gestures() {
  static const std::vector<Gesture> gestures = {
      {0, "press three switches",
       [](TestHarness& h) {
         for (float x : {-450.0f, -150.0f, 150.0f}) h.Tap(OnCard(x, -90));
       }},
      {1, "hold the wrench",
       [](TestHarness& h) {
         h.PointerDown(OnCard(0, -150));
         h.StepSeconds(1.6f);
         h.PointerUp(OnCard(0, -150));
         h.Step();
       }},
      {2, "drag the plug", [](TestHarness& h) { h.Drag(OnCard(-440, -60), OnCard(415, -55), 12); }},
      {3, "pull the lever", [](TestHarness& h) { h.Drag(OnCard(-250, 170), OnCard(-250, -420), 12); }},
      {4, "shelve both jars",
       [](TestHarness& h) {
         // The drops are deliberately off the marks but inside the 70 unit snap: the first lands 5
         // across and 30 up from (-260, 120), about 30 away, the second about 45 from (260, 120).
         h.Drag(OnCard(-380, -220), OnCard(-265, 150), 10);
         h.Drag(OnCard(380, -220), OnCard(255, 165), 10);
       }},
      {5, "tap to charge",
       [](TestHarness& h) {
         h.Tap(OnCard(300, -60));
         h.StepSeconds(2.1f);
       }},
  };
  return gestures;
}

class TaskPanelsTest : public ::testing::Test {
 protected:
  // Order matters: the panel root must be set before BuildTaskPanels receives it, and Init runs
  // once the panels stand under it.
  void SetUp() override {
    Canvas* canvas = Canvas::Create({.name = "UICanvas"});
    ui = canvas->gameObject()->AddComponent<UIManager>();
    ui->_panelTask = SceneKit::Fill("PanelTasks", canvas->rectTransform());
    PanelBuilders::BuildTaskPanels(ui->_panelTask);
    ui->Init();
  }
  PanelTaskUI* Task(int id) { return ui->_allTaskPanel.at(id).Get(); }
  // Constructed with the fixture, so the harness is already there when SetUp creates the canvas.
  TestHarness h;
  UIManager* ui = nullptr;
};

TEST_F(TaskPanelsTest, EveryPanelIsRegisteredAndFinishesByItsGestureOnce) {
  // A panel added without a gesture in the table, or the reverse, stops the test here.
  ASSERT_EQ(ui->_allTaskPanel.size(), Gestures().size());
  for (const Gesture& g : Gestures()) {
    SCOPED_TRACE(g.name);
    int done = 0;
    ui->OpenMissionTask(g.missionId, false, [&] { ++done; });
    h.StepSeconds(0.4f);
    PanelTaskUI* task = Task(g.missionId);
    ASSERT_TRUE(task->isOpen());
    g.play(h);
    EXPECT_TRUE(task->tackComplete);
    EXPECT_EQ(done, 1);
    h.StepSeconds(1.0f);
    EXPECT_FALSE(task->isOpen()) << "the panel closes after its banner";
  }
}

TEST_F(TaskPanelsTest, ReopeningAPanelResetsItsDevices) {
  for (const Gesture& g : Gestures()) {
    SCOPED_TRACE(g.name);
    ui->OpenMissionTask(g.missionId, false, nullptr);
    h.StepSeconds(0.4f);
    g.play(h);
    // Gives the finished panel time to close, so the next call is a true reopening.
    h.StepSeconds(1.0f);
    int done = 0;
    ui->OpenMissionTask(g.missionId, false, [&] { ++done; });
    h.StepSeconds(0.4f);
    // Read before the gesture is replayed, so a flag left over from the first round is caught.
    EXPECT_FALSE(Task(g.missionId)->tackComplete);
    g.play(h);
    EXPECT_EQ(done, 1) << "the same gesture finishes the task again";
    h.StepSeconds(1.0f);
  }
}

TEST_F(TaskPanelsTest, HalfAGestureDoesNotFinish) {
  ui->OpenMissionTask(4, false, nullptr);
  h.StepSeconds(0.4f);
  h.Drag(OnCard(-380, -220), OnCard(-265, 150), 10);
  h.Drag(OnCard(380, -220), OnCard(-100, 150), 10);  // the teal jar on the wrong side
  EXPECT_FALSE(Task(4)->tackComplete);
  ui->OpenMissionTask(1, false, nullptr);
  ui->CloseAllPanel();
  ui->OpenMissionTask(1, false, nullptr);
  h.StepSeconds(0.4f);
  h.PointerDown(OnCard(0, -150));
  h.StepSeconds(0.8f);
  h.PointerUp(OnCard(0, -150));
  // The 0.8 s held and this second exceed the 1.5 s the wrench needs, so a hold that kept counting
  // after release would show.
  h.StepSeconds(1.0f);
  EXPECT_FALSE(Task(1)->tackComplete) << "letting go early aborts the hold";
}

// Every step of every panel is needed, and each part snaps only from its own distance (70 canvas
// units from its mark): one step short, or a part dropped half as far again, finishes nothing;
// the last step, or a drop a little nearer, finishes it.
TEST_F(TaskPanelsTest, EachPanelNeedsAllItsStepsAndItsPartsSnapOnlyWhenNearTheirMark) {
  constexpr float kSnap = 70.0f;
  struct Case {
    const char* name;
    int missionId;
    std::function<void(TestHarness&)> shortOf, rest;
  };
  auto tap = [](float x) { return [x](TestHarness& h) { h.Tap(OnCard(x, -90)); }; };
  // The list is captured by value because the returned function runs after this call has ended.
  auto taps = [](std::vector<float> xs) {
    return [xs](TestHarness& h) {
      for (float x : xs) h.Tap(OnCard(x, -90));
    };
  };
  auto hold = [](float seconds) {
    return [seconds](TestHarness& h) {
      h.PointerDown(OnCard(0, -150));
      h.StepSeconds(seconds);
      h.PointerUp(OnCard(0, -150));
      h.Step();
    };
  };
  // The plug's socket stands at (420, -60), the jars' marks at (-260, 120) and (260, 120).
  // A dropped part stays where it was let go; the second drag picks it up there.
  auto plugTo = [](float from, float off) {
    // With off at 105 the plug lands at x = 315; the second drag grabs it there and drops it at
    // 364, 56 from the socket.
    return [from, off](TestHarness& h) { h.Drag(OnCard(from, -60), OnCard(420 - off, -60), 12); };
  };
  // start picks the jars up from their first places; otherwise fromOff must equal the previous
  // call's off, or the drag misses them.
  auto jarsTo = [](float fromOff, float off, bool start) {
    return [fromOff, off, start](TestHarness& h) {
      h.Drag(start ? OnCard(-380, -220) : OnCard(-260, 120 - fromOff), OnCard(-260, 120 - off), 10);
      h.Drag(start ? OnCard(380, -220) : OnCard(260, 120 - fromOff), OnCard(260, 120 - off), 10);
    };
  };
  // The three switch cases each leave out a different switch. The lever's short pull ends at y =
  // 170 - 345 = -175, where its second drag begins.
  const Case cases[] = {
      {"switches 1 and 2 of 3", 0, taps({-450, -150}), tap(150)},
      {"switches 1 and 3 of 3", 0, taps({-450, 150}), tap(-150)},
      {"switches 2 and 3 of 3", 0, taps({-150, 150}), tap(-450)},
      {"the wrench held 1.35 of 1.5 s", 1, hold(1.35f), hold(1.6f)},
      {"the plug dropped 1.5 snaps off", 2, plugTo(-440, 1.5f * kSnap), plugTo(420 - 1.5f * kSnap, 0.8f * kSnap)},
      {"the jars dropped 1.5 snaps off", 4, jarsTo(0, 1.5f * kSnap, true), jarsTo(1.5f * kSnap, 0.8f * kSnap, false)},
      {"the lever pulled three quarters down", 3,
       [](TestHarness& h) { h.Drag(OnCard(-250, 170), OnCard(-250, 170 - 0.75f * 460), 12); },
       [](TestHarness& h) { h.Drag(OnCard(-250, 170 - 0.75f * 460), OnCard(-250, -420), 12); }},
      {"the charge waited 1.8 of 2 s (with the half second below)", 5,
       [](TestHarness& h) {
         // These 1.3 s and the loop's 0.5 s make 1.8; the rest adds 0.3 and passes the 2 s mark.
         h.Tap(OnCard(300, -60));
         h.StepSeconds(1.3f);
       },
       [](TestHarness& h) { h.StepSeconds(0.3f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int done = 0;
    ui->OpenMissionTask(c.missionId, false, [&] { ++done; });
    h.StepSeconds(0.4f);
    c.shortOf(h);
    // Leaves time for a late finish to appear before the checks.
    h.StepSeconds(0.5f);
    EXPECT_FALSE(Task(c.missionId)->tackComplete);
    EXPECT_EQ(done, 0);
    c.rest(h);
    h.StepSeconds(0.1f);
    EXPECT_TRUE(Task(c.missionId)->tackComplete);
    EXPECT_EQ(done, 1);
    h.StepSeconds(1.0f);
    ui->CloseAllPanel();
    h.StepSeconds(0.5f);
  }
}

}  // namespace
