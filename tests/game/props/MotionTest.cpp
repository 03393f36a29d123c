/*
 * Checks easing curves and moving decoration: paths through points, swings between angles, steady
 * drift and turning by a fixed step. The curve test is plain arithmetic; the others use a fixture
 * with a world camera and give each hand-made piece a sprite, because decoration out of view
 * stands still. Some tests read or set internal fields such as _timer and _indexMove to catch an
 * exact moment. The fixture runs at 30 and 60 steps per second, so motion that depends on time has
 * to agree at both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "game/props/FixMovement.h"
#include "game/props/Local2Rotation.h"
#include "game/props/LocalPointsMove.h"
#include "game/props/rotate.h"
#include "game/props/TweenScaleFunctions.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;
using F = TweenScaleFunctions;

namespace {

TEST(TweenScaleFunctionsTest, EveryCurveByNameAndByFamily) {
  struct Case {
    F::TypeScaleFunctions name;
    F::TypeScale family;
    F::TypeScaleMode mode;
    float at25, at75;
  };
  using N = F::TypeScaleFunctions;
  using S = F::TypeScale;
  using M = F::TypeScaleMode;
  // The last two numbers are the curve's values at 0.25 and 0.75. For the quadratic family at
  // 0.25, In is 0.25 * 0.25 = 0.0625, Out is 1 - 0.75 * 0.75 = 0.4375 and InOut is 2 * 0.0625 =
  // 0.125.
  const Case cases[] = {
      {N::QuadraticEaseIn, S::QuadraticEase, M::In, 0.0625f, 0.5625f},
      {N::QuadraticEaseOut, S::QuadraticEase, M::Out, 0.4375f, 0.9375f},
      {N::QuadraticEaseInOut, S::QuadraticEase, M::InOut, 0.125f, 0.875f},
      {N::CubicEaseIn, S::CubicEase, M::In, 0.015625f, 0.421875f},
      {N::CubicEaseOut, S::CubicEase, M::Out, 0.578125f, 0.984375f},
      {N::CubicEaseInOut, S::CubicEase, M::InOut, 0.0625f, 0.9375f},
      {N::QuarticEaseIn, S::QuarticEase, M::In, 0.00390625f, 0.31640625f},
      {N::QuarticEaseOut, S::QuarticEase, M::Out, 0.68359375f, 0.99609375f},
      {N::QuarticEaseInOut, S::QuarticEase, M::InOut, 0.03125f, 0.96875f},
      {N::QuinticEaseIn, S::QuinticEase, M::In, 0.0009765625f, 0.2373046875f},
      {N::QuinticEaseOut, S::QuinticEase, M::Out, 0.7626953125f, 0.9990234375f},
      {N::QuinticEaseInOut, S::QuinticEase, M::InOut, 0.015625f, 0.984375f},
      {N::SineEaseIn, S::SineEase, M::In, 0.0761205f, 0.6173166f},
      {N::SineEaseOut, S::SineEase, M::Out, 0.3826834f, 0.9238795f},
      {N::SineEaseInOut, S::SineEase, M::InOut, 0.1464466f, 0.8535534f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.name));
    F::Function byName = F::GetTweenScaleFunctions(c.name);
    // Compares function pointers, so both lookups must lead to the very same function and not just
    // to equal values.
    EXPECT_EQ(F::GetTweenScaleFunctions(c.family, c.mode), byName);
    EXPECT_NEAR(byName(0.25f), c.at25, 1e-6f);
    EXPECT_NEAR(byName(0.75f), c.at75, 1e-6f);
    EXPECT_NEAR(byName(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(byName(1.0f), 1.0f, 1e-6f);
  }
  EXPECT_EQ(F::GetTweenScaleFunctions(S::QuinticEase, M::Out), &F::QuinticEaseOut);
  // Linear has no modes and ignores the one given. Values outside the enums, such as 9, 16 and -1,
  // must fall back to Linear and not reach past the known curves.
  EXPECT_EQ(F::GetTweenScaleFunctions(S::Linear, M::InOut), &F::Linear);
  EXPECT_EQ(F::GetTweenScaleFunctions(static_cast<S>(9), M::In), &F::Linear);
  EXPECT_EQ(F::GetTweenScaleFunctions(static_cast<N>(16)), &F::Linear);
  EXPECT_EQ(F::GetTweenScaleFunctions(static_cast<N>(-1)), &F::Linear);
  EXPECT_FLOAT_EQ(F::QuadraticEaseIn(2.0f), 4.0f);  // outside 0..1 through the same formula
}

// Decoration in view of the level's camera, drawn by a sprite so it can be seen or not.
class MotionTest : public ::testing::TestWithParam<float> {
 protected:
  MotionTest() : h({.fixedDelta = 1.0f / GetParam()}) { camera = SceneKit::WorldCamera(Color{}); }
  // The sprite sits on a child, so the component under test has to look below its own object to
  // learn whether it is in view. T is added last, when that child already exists.
  template <class T>
  T* Decor(glm::vec3 at = glm::vec3(0.0f)) {
    auto* go = GameObject::Create("Decor");
    go->transform().localPosition = at;
    auto* look = GameObject::Create("Look", &go->transform());
    look->AddComponent<SpriteRenderer>()->size = {0.5f, 0.5f};
    return go->AddComponent<T>();
  }
  // The angle comes back from a quaternion and lies between -180 and 180 degrees, so whole turns
  // cannot be told apart.
  float AngleZ(const Transform& t) const { return glm::degrees(glm::eulerAngles(t.localRotation).z); }

  TestHarness h;
  Camera* camera = nullptr;
};

TEST_P(MotionTest, APathGoesBackAndForthOrRoundAndEachSegmentEndsOnItsPoint) {
  LocalPointsMove* m = Decor<LocalPointsMove>({1.0f, 1.0f, 0.0f});
  // Points are relative to where the object starts, so (2,0) from (1,1) is the world position
  // (3,1). At speed 2 a segment two units long takes one second.
  m->points = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  m->speedMove = 2.0f;
  std::vector<int> order;
  for (int i = 0; i < 7; ++i) order.push_back(m->LoopIndex(i));
  // An open path runs there and back and repeats every four steps, so step 3 maps to point 1 and
  // step 4 to point 0. A closed path is the step modulo three.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
  m->isClosed = true;
  order.clear();
  for (int i = 0; i < 7; ++i) order.push_back(m->LoopIndex(i));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  m->isClosed = false;

  h.Step();  // Start: the first segment, (1,1) to (3,1), takes a second
  h.StepSeconds(0.5f);
  EXPECT_NEAR(m->transform().position().x, 2.0f, 0.1f);
  while (m->_indexMove == 1) h.Step();
  // The frame the timer passed the segment's length: at its end, and the next segment begins there.
  EXPECT_LT(glm::distance(m->transform().position(), glm::vec3(3, 1, 0)), 1e-5f);
  EXPECT_EQ(m->_fromPosition, glm::vec3(3, 1, 0));
  EXPECT_EQ(m->_toPosition, glm::vec3(3, 3, 0));
}

TEST_P(MotionTest, DecorOutOfSightFreezes) {
  LocalPointsMove* m = Decor<LocalPointsMove>();
  m->speedMove = 3.0f;
  h.Step(3);
  glm::vec3 seen = m->transform().position();
  // Makes sure the piece does move while in view; otherwise standing still later would prove
  // nothing.
  EXPECT_NE(seen, m->_fromPosition);
  // Only x and y change, so the camera keeps its depth and the piece is lost from view just by
  // distance to the side.
  camera->transform().localPosition = {100.0f, 100.0f, camera->transform().localPosition.z};
  h.Step(2);  // the frame after the camera left
  glm::vec3 frozen = m->transform().position();
  h.StepSeconds(1.0f);
  EXPECT_EQ(m->transform().position(), frozen);
}

TEST_P(MotionTest, EditingAPathKeepsAtLeastTwoPointsAndItsLocks) {
  LocalPointsMove* m = Decor<LocalPointsMove>({1.0f, 0.0f, 0.0f});
  m->DeleteSegment(0);
  EXPECT_EQ(m->numPoints(), 2);
  // The number of points goes from 2 to 3 here, to 4 with the split and back to 3 with the last
  // delete.
  m->AddSegment({4.0f, 2.0f, 5.0f});
  // The world point (4,2,5) less the object's place (1,0,0) gives (3,2,5), and the locked z then
  // becomes 0.
  EXPECT_EQ(m->points.back(), glm::vec3(3.0f, 2.0f, 0.0f));  // z locked by default
  m->SplitSegment({1.0f, 1.0f, 0.0f}, 1);
  // The split puts its point at index 1 and moves the later ones up. World (1,1,0) becomes (0,1,0)
  // relative to the object.
  EXPECT_EQ(m->points[1], glm::vec3(0.0f, 1.0f, 0.0f));
  m->DeleteSegment(1);
  EXPECT_EQ(m->numPoints(), 3);
}

TEST_P(MotionTest, ASwingTakesOneOverItsSpeedThenRestsItsWait) {
  Local2Rotation* r = Decor<Local2Rotation>();
  r->rotation2 = {0.0f, 0.0f, 40.0f};
  r->speed1 = 2.0f;
  // The wait runs on the same scaled timer as the swing: at speed 2 the swing lasts 1 / 2 = 0.5 s
  // and this wait 0.1 / 2 = 0.05 s.
  r->wait2 = 0.1f;
  h.Step();
  r->_move1 = true;  // start the swing from its first angle, whatever the random phase
  r->_timer = 0.0f;
  const float dt = 1.0f / GetParam();
  float elapsed = 0.0f, reached = -1.0f;
  while (r->_move1 && elapsed < 2.0f) {
    h.Step();
    elapsed += dt;
    // Keeps only the first frame at 40 degrees, while elapsed runs on until _move1 drops at the
    // end of the wait.
    if (reached < 0.0f && std::abs(AngleZ(r->transform()) - 40.0f) < 1e-3f) reached = elapsed;
  }
  // The swing lands on the far angle at 0.5 s and leaves 0.05 s later (to the frame).
  EXPECT_GE(reached, 0.5f - 1e-4f);
  // Each upper bound allows one frame of rounding. At 30 steps per second, 0.55 s is 16.5 frames,
  // so the swing ends on frame 17, at about 0.567 s.
  EXPECT_LT(reached, 0.5f + dt);
  EXPECT_GT(elapsed, 0.55f - 1e-4f);
  EXPECT_LT(elapsed, 0.55f + dt + 1e-4f);
}

TEST_P(MotionTest, DriftIsPerSecondAndTheFanStepIsPerFrame) {
  FixMovement* drift = Decor<FixMovement>();
  drift->direction = {0.5f, -0.25f, 0.0f};
  auto* fan = Decor<rotate>();
  // Leaves only the turn about z, so that AngleZ can read it without the other axes mixing in.
  fan->XSpeed = fan->YSpeed = 0.0f;
  h.Step();
  glm::vec3 from = drift->transform().position();
  // One second's worth of frames, so the distance drifted should equal direction itself at either
  // rate.
  int frames = static_cast<int>(std::lround(GetParam()));
  h.Step(frames);
  EXPECT_LT(glm::distance(drift->transform().position() - from, drift->direction), 1e-3f);
  // The fan also turned in the step before the measurement, hence frames + 1. At two degrees a
  // frame that is 62 degrees at 30 steps per second and 122 at 60. Adding 360 before the second
  // fmod brings a negative angle into the range 0 to 360.
  EXPECT_NEAR(std::fmod(2.0f * static_cast<float>(frames + 1), 360.0f), std::fmod(AngleZ(fan->transform()) + 360.0f, 360.0f), 1e-2f);
}

// The decoration a level map places comes alive in view: each piece moves or turns.
TEST_P(MotionTest, ShippedDecorationMovesInView) {
  Templates::ClearRegistrations();
  // The fixture registers no templates, so this test fills the static registry itself and empties
  // it again at the end.
  GameTemplates::RegisterProps();
  for (const char* name : {TemplateNames::kDecoLamp, TemplateNames::kDecoFan, TemplateNames::kDecoBalloon}) {
    SCOPED_TRACE(name);
    GameObject* go = Instantiate(name, glm::vec3(1.0f, 0.5f, 0.0f));
    ASSERT_NE(go, nullptr);
    h.Step();
    glm::vec3 p = go->transform().position();
    glm::quat q = go->transform().rotation();
    h.StepSeconds(1.5f);
    // A change in place or in rotation is enough, as a piece that only turns keeps its position.
    EXPECT_TRUE(go->transform().position() != p || go->transform().rotation() != q);
  }
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  Templates::ClearRegistrations();
}

INSTANTIATE_TEST_SUITE_P(FrameRates, MotionTest, ::testing::Values(30.0f, 60.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

}  // namespace
