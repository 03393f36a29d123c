/*
 * Plays small interactive props through simulated frames and checks the events they raise and the
 * state they are left in. The frame-rate hold tests and the drag tests press and move a pointer at
 * screen positions over a canvas, while the other tests call the component's methods directly.
 * Where time matters, nothing moves until the harness is stepped, so each expectation follows an
 * explicit number of frames or seconds. Tests and fixtures create their harness first and their
 * objects afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiImage.h"
#include "game/props/ActiveButton.h"
#include "game/props/CartMover.h"
#include "game/props/HoldButton.h"
#include "game/props/Mover.h"
#include "game/props/SwitchTask.h"
#include "game/props/UpdateMaterials.h"
#include "game/scenes/SceneKit.h"

using namespace hush;

namespace {

// Half of 1920 by 1080. The pointer tests leave the harness's screen size alone, so this must stay
// the middle of its default screen or presses will miss their targets.
constexpr glm::vec2 kCentre{960, 540};

// Screen point of a point of the canvas centre's local space (y up).
glm::vec2 Screen(glm::vec2 local) { return kCentre + glm::vec2(local.x, -local.y); }

UiImage* Box(const char* name, RectTransform* parent, glm::vec2 at, glm::vec2 size = {120, 120}) {
  return SceneKit::Image(name, parent, SceneKit::Palette::Gold, size, at);
}

// The second Active and the Complete after it must raise nothing, so three calls leave one green
// in the list. Reset reports white through its own event and re-arms the button, which makes the
// next Active the second entry.
TEST(ActiveButtonTest, ActivatesOnceUntilReset) {
  TestHarness h;
  auto* b = GameObject::Create("Switch")->AddComponent<ActiveButton>();
  std::vector<Color> active, reset;
  b->OnActive.Subscribe([&](Color c) { active.push_back(c); });
  b->OnReset.Subscribe([&](Color c) { reset.push_back(c); });
  b->Active();
  b->Active();
  b->Complete();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0], (Color{0, 1, 0, 1}));
  b->Reset();
  EXPECT_EQ(reset, std::vector<Color>{(Color{1, 1, 1, 1})});
  b->Active();
  EXPECT_EQ(active.size(), 2u);
}

// A frame rate paired with whether letting go early cancels the hold.
struct HoldCase {
  float fps;
  bool enableUp;
};

class HoldButtonTest : public ::testing::TestWithParam<HoldCase> {
 protected:
  // The harness is the first member and takes its step from the case, so 60 fps gives frames of
  // 1/60 s; the canvas and widgets are made only after it exists.
  HoldButtonTest() : h({.fixedDelta = 1.0f / GetParam().fps}) {
    canvas = Canvas::Create({.name = "UI"});
    UiImage* face = Box("Hold", canvas->rectTransform(), {0, 0}, {300, 200});
    // The bar sits 300 units below the button, whose own face reaches only 100 below the centre,
    // so a press at kCentre cannot land on the bar.
    fill = Box("Fill", canvas->rectTransform(), {0, -300}, {300, 30});
    hold = face->gameObject()->AddComponent<HoldButton>();
    hold->_fill = fill;
    hold->_fillTime = 0.5f;
    hold->_enableUp = GetParam().enableUp;
    hold->OnComplete.Subscribe([this] { ++completions; });
  }
  TestHarness h;
  Canvas* canvas = nullptr;
  UiImage* fill = nullptr;
  HoldButton* hold = nullptr;
  int completions = 0;
};

// At 60 fps the count is int(30.5) = 30: nothing may have completed after 29 frames, and one
// completion is due by frame 31. Frame 30 is left unchecked because summed float steps can land
// just under or just over half a second.
TEST_P(HoldButtonTest, CompletesOnTheFirstFrameBeyondItsTimeOnce) {
  h.PointerDown(kCentre);
  int frames = static_cast<int>(0.5f * GetParam().fps + 0.5f);
  h.Step(frames - 1);
  EXPECT_EQ(completions, 0);
  h.Step(2);
  EXPECT_EQ(completions, 1);
  // The pointer is still down here, so a finished hold must not start over or report again.
  h.StepSeconds(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  hold->Reset();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_FALSE(hold->_complete);
}

// The press lasts 0.25 s of the 0.5 s needed. With release counting, the bar stops near half and
// nothing completes; without it, the 0.5 s after the release carries the timer past the end.
TEST_P(HoldButtonTest, EarlyReleaseAbortsOnlyWhenReleaseCounts) {
  h.PointerDown(kCentre);
  h.StepSeconds(0.25f);
  h.PointerUp(kCentre);
  h.StepSeconds(0.5f);
  EXPECT_EQ(completions, GetParam().enableUp ? 0 : 1) << "without release a tap runs to the end";
  if (GetParam().enableUp) {
    EXPECT_GT(fill->fillAmount(), 0.3f) << "the bar stays until the next hold";
    h.PointerDown(kCentre);
    h.Step();
    // One frame at 30 fps fills about 0.07, well below the half left by the first press, so a bar
    // that carried on from there would fail.
    EXPECT_LT(fill->fillAmount(), 0.2f) << "a new hold starts from nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HoldButtonTest,
                         ::testing::Values(HoldCase{60, true}, HoldCase{30, true}, HoldCase{60, false},
                                           HoldCase{144, false}));

TEST(HoldButtonExactTest, HeldExactlyItsTimeIsNotEnough) {
  // Sixteenths add up exactly, so the timer lands on the fill time itself.
  TestHarness h({.fixedDelta = 1.0f / 16.0f});
  auto* hold = GameObject::Create("Hold")->AddComponent<HoldButton>();
  hold->_fillTime = 0.5f;
  int completions = 0;
  hold->OnComplete.Subscribe([&] { ++completions; });
  PointerEventData press;
  hold->OnPointerDown(press);
  // Eight steps of 0.0625 make exactly 0.5, and completion needs strictly more than the fill time;
  // the ninth step reaches 0.5625 and completes it. That is why the timer can be compared with
  // plain equality.
  h.Step(8);
  EXPECT_EQ(hold->_timer, 0.5f);
  EXPECT_EQ(completions, 0);
  h.Step();
  EXPECT_EQ(completions, 1);
}

class DragDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = Canvas::Create({.name = "UI"});
    // The area fills the canvas, so positions given to its children are measured from the canvas
    // centre, which is the space Screen() converts from.
    area = SceneKit::Fill("Area", canvas->rectTransform());
  }
  TestHarness h;
  Canvas* canvas = nullptr;
  RectTransform* area = nullptr;
};

TEST_F(DragDeviceTest, MoverSnapsWithinItsDistanceAndThenStays) {
  UiImage* target = Box("Socket", area, {400, 0});
  // Keeps the socket from catching the pointer once the plug lies over it.
  target->raycastTarget = false;
  UiImage* part = Box("Plug", area, {-400, 0});
  auto* mover = part->gameObject()->AddComponent<Mover>();
  mover->_target = &target->transform();
  mover->_minDistance = 100;
  int matches = 0;
  mover->OnMatchend.Subscribe([&] { ++matches; });

  // Ends 200 units short of the socket, twice the snap distance, so the plug stays where the
  // pointer left it.
  h.Drag(Screen({-400, 0}), Screen({200, 0}), 6);
  EXPECT_FALSE(mover->_match);
  EXPECT_NEAR(part->transform().localPosition.x, 200, 1e-3) << "follows the pointer";
  // Ends at x = 301, which is 99 from the socket and just inside the limit of 100; the plug must
  // then jump to the exact socket position rather than stay at 301.
  h.Drag(Screen({200, 0}), Screen({400 - 99, 0}), 4);
  EXPECT_TRUE(mover->_match);
  EXPECT_EQ(part->transform().localPosition, glm::vec3(400, 0, 0));
  h.Drag(Screen({400, 0}), Screen({-300, 200}), 4);
  EXPECT_EQ(part->transform().localPosition, glm::vec3(400, 0, 0)) << "a matched part cannot be dragged away";
  EXPECT_EQ(matches, 1);
  mover->Reset();
  EXPECT_EQ(part->transform().localPosition, glm::vec3(-400, 0, 0));
  EXPECT_FALSE(mover->_match);
}

// The rail is vertical at x = -100, from y = 200 down to y = -250. Unlike Mover, the cart does not
// latch on arrival, so its event may come several times in one drag.
TEST_F(DragDeviceTest, CartStaysOnItsRailAndReportsEveryDragAtTheEnd) {
  RectTransform* top = RectTransform::Create("Top", area, {.anchoredPosition = {-100, 200}});
  RectTransform* bottom = RectTransform::Create("Bottom", area, {.anchoredPosition = {-100, -250}});
  UiImage* handle = Box("Handle", area, {-100, 200});
  auto* cart = handle->gameObject()->AddComponent<CartMover>();
  cart->_start = &top->transform();
  cart->_end = &bottom->transform();
  int matches = 0;
  cart->OnMatchend.Subscribe([&] { ++matches; });

  h.Drag(Screen({-100, 200}), Screen({150, 0}), 4);
  EXPECT_EQ(handle->transform().localPosition, glm::vec3(-100, 0, 0)) << "only along the rail";
  EXPECT_EQ(matches, 0);
  // The pointer goes far past the rail's end, and the handle must stop at -250 instead of
  // following it to -600.
  h.Drag(Screen({-100, 0}), Screen({-100, -600}), 6);
  EXPECT_EQ(handle->transform().localPosition.y, -250.0f);
  EXPECT_GE(matches, 2) << "every drag event below the rail's end reports";
  cart->Reset();
  EXPECT_EQ(handle->transform().localPosition, glm::vec3(-100, 200, 0));
}

// The first object enables no channel and starts away from the origin, so any unwanted move would
// show. The second enables position and rotation only. Each wait of 0.25 s outlasts the 0.2 s
// duration, on the way back too, since Reset also takes time.
TEST(SwitchTaskTest, AnimatesOnlyItsEnabledChannelsAndBack) {
  TestHarness h;
  auto* go = GameObject::Create("Lever");
  go->transform().localPosition = {1, 2, 0};
  auto* idle = go->AddComponent<SwitchTask>();
  idle->Complete();
  h.StepSeconds(0.5f);
  EXPECT_EQ(go->transform().localPosition, glm::vec3(1, 2, 0));

  auto* s = GameObject::Create("Gate")->AddComponent<SwitchTask>();
  s->position = true;
  s->localPositionEnd = {0, 5, 0};
  s->rotation = true;
  s->localRotationEnd = {0, 0, 90};
  s->duration = 0.2f;
  s->Complete();
  h.StepSeconds(0.25f);
  EXPECT_NEAR(s->transform().localPosition.y, 5.0f, 1e-4);
  EXPECT_NEAR(s->transform().localEulerAngles().z, 90.0f, 1e-3);
  EXPECT_EQ(s->transform().localScale, glm::vec3(1.0f)) << "scale was not enabled";
  s->Reset();
  h.StepSeconds(0.25f);
  EXPECT_NEAR(s->transform().localPosition.y, 0.0f, 1e-4);
}

TEST(UpdateMaterialsTest, RebindsByNameAndTheFirstOfANameWins) {
  TestHarness h;
  auto* u = GameObject::Create("Maintenance")->AddComponent<UpdateMaterials>();
  auto oldLit = std::make_shared<Shader>(Shader{"Lit"});
  auto other = std::make_shared<Shader>(Shader{"Unlit"});
  auto newLit = std::make_shared<Shader>(Shader{"Lit"});
  auto newerLit = std::make_shared<Shader>(Shader{"Lit"});
  // Two candidates share the name "Lit"; the earlier one must be chosen.
  u->_newShaders = {newLit, newerLit};
  auto a = std::make_shared<Material>(Material{oldLit});
  auto b = std::make_shared<Material>(Material{other});
  // The null entry checks that a gap in the list is skipped, and "Unlit" has no replacement, so
  // that material keeps its shader.
  u->_allMaterials = {a, b, nullptr};
  u->Test();
  // This compares pointers, not names: all three "Lit" shaders carry the same name, so only
  // identity tells which one was bound.
  EXPECT_EQ(a->shader, newLit);
  EXPECT_EQ(b->shader, other);
}

}  // namespace
