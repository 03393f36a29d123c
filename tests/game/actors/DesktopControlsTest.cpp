/*
 * Checks that keys and gamepad buttons work the on-screen buttons: the level's use button, the
 * close button of the top panel, and pausing when no panel is open. The fixture puts a use button
 * on a canvas and hands it to the HUD, with a counter as the offered action. Presses go in through
 * the harness, and the tests read the counter or whether a panel is open.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/DesktopControls.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/PanelPauseUI.h"
#include "game/ui/PanelUI.h"
#include "tests/game/actors/ActorFixture.h"

using namespace hush;

namespace {

class DesktopControlsTest : public ::testing::Test {
 protected:
  DesktopControlsTest() {
    player = world.SpawnPlayer();
    ui = Canvas::Create({.name = "UI"})->rectTransform();
    use = UiKit::Button("Use", ui, {}, SceneKit::Palette::Gold);
    // A press runs in two stages: the button calls the HUD's Action, which runs the action offered
    // below and raises uses.
    use->Init([this] { world.hud->Action(); });
    world.hud->_useButton = use;
    world.hud->OpenButtonAction([this] { ++uses; });
    h.Step();
  }
  template <class T>
  T* OpenPanel(const char* name) {
    T* panel = UiKit::Panel<T>(name, ui, {});
    panel->Init();
    panel->Open();
    h.StepSeconds(1.0f);
    return panel;
  }
  // Steps once with the key down and once after its release, so repeated calls count as separate
  // presses.
  void Press(int key) {
    h.KeyDown(key);
    h.Step();
    h.KeyUp(key);
    h.Step();
  }
  void PadPress(GamepadButton b) {
    h.GamepadButtonEvent(0, b, true);
    h.Step();
    h.GamepadButtonEvent(0, b, false);
    h.Step();
  }

  TestHarness h;
  ActorLevel world;
  Player0* player = nullptr;
  RectTransform* ui = nullptr;
  ButtonUI* use = nullptr;
  int uses = 0;
};

TEST_F(DesktopControlsTest, SpaceEAndTheControllersAPressTheUseButtonWhileItShows) {
  Press(Key::Space);
  Press('e');
  PadPress(GamepadButton::A);
  EXPECT_EQ(uses, 3);
  h.KeyDown(Key::Space);
  h.Step(10);  // held down: one press
  h.KeyUp(Key::Space);
  h.Step();
  EXPECT_EQ(uses, 4);
  use->gameObject()->SetActive(false);  // nothing usable in reach: the button is hidden
  Press(Key::Space);
  EXPECT_EQ(uses, 4);
}

TEST_F(DesktopControlsTest, BackPressesTheTopPanelsCloseButtonElsePauses) {
  auto* pause = UiKit::Panel<PanelPauseUI>("Pause", ui, {});
  pause->Init();
  Press(Key::Escape);
  EXPECT_TRUE(pause->isOpen());
  Press(Key::Space);  // the level's button is not reachable under a panel... nor pressed here
  h.StepSeconds(1.0f);
  // Settings opens over the pause panel, so the first Back closes only Settings and the next one
  // closes the pause panel.
  auto* top = OpenPanel<PanelUI>("Settings");
  Press(Key::AcBack);
  EXPECT_FALSE(top->isOpen());
  EXPECT_TRUE(pause->isOpen());
  h.StepSeconds(1.0f);
  PadPress(GamepadButton::B);
  EXPECT_FALSE(pause->isOpen());
  h.StepSeconds(1.0f);
  PadPress(GamepadButton::B);  // B is Back: with nothing open, it pauses as Start does
  EXPECT_TRUE(pause->isOpen());
  h.StepSeconds(1.0f);
  PadPress(GamepadButton::Start);
  EXPECT_FALSE(pause->isOpen());
  PadPress(GamepadButton::Start);
  EXPECT_TRUE(pause->isOpen());
}

TEST_F(DesktopControlsTest, APanelWithoutACloseButtonStaysAndAWonLevelDoesNotPause) {
  auto* offer = UiKit::Panel<PanelUI>("Offer", ui, {.closeButton = false});
  offer->Init();
  offer->Open();
  h.StepSeconds(1.0f);
  Press(Key::Escape);
  EXPECT_TRUE(offer->isOpen());
  auto* pause = UiKit::Panel<PanelPauseUI>("Pause", ui, {});
  pause->Init();
  offer->_closeButtonUI = nullptr;
  // With the offer closed, no panel is left for Escape to act on and it would normally pause; the
  // win is what holds that back.
  player->isWin = true;
  offer->Close();
  h.StepSeconds(1.0f);
  Press(Key::Escape);
  EXPECT_FALSE(pause->isOpen());
}

}  // namespace
