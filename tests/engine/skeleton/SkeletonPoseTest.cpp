#include <gtest/gtest.h>

#include <vector>

#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRig.h"
#include "tests/engine/skeleton/MiniSkeleton.h"

namespace hush {
namespace {

glm::vec2 Centre(const PosedQuad& q) {
  return (q.corners[0] + q.corners[2]) * 0.5f;
}

const PosedQuad* QuadOf(const std::vector<PosedQuad>& quads, const SkeletonData& d,
                        const char* slot) {
  for (const PosedQuad& q : quads) {
    if (q.order == d.FindSlot(slot)) return &q;
  }
  return nullptr;
}

TEST(SkeletonPose, ChildBonesFollowTheirParentsAndTheFlipMirrors) {
  SkeletonRig rig(MiniSkeleton());
  std::vector<PosedQuad> quads;
  rig.CollectQuads(quads);
  // The arm bone sits 0.25 right of the body (which is 0.5 up) and points up (rotated 90°);
  // the hand is 0.5 along the arm.
  const PosedQuad* hand = QuadOf(quads, *MiniSkeleton(), "arm");
  ASSERT_TRUE(hand);
  EXPECT_NEAR(Centre(*hand).x, 0.25f, 1e-5f);
  EXPECT_NEAR(Centre(*hand).y, 1.0f, 1e-5f);

  rig.SetScaleX(-1.0f);
  rig.Update(0.0f);
  quads.clear();
  rig.CollectQuads(quads);
  hand = QuadOf(quads, *MiniSkeleton(), "arm");
  EXPECT_NEAR(Centre(*hand).x, -0.25f, 1e-5f);
  EXPECT_NEAR(Centre(*hand).y, 1.0f, 1e-5f);
  // Mirrored, the region's left edge lands on the right.
  const PosedQuad* torso = QuadOf(quads, *MiniSkeleton(), "body");
  EXPECT_GT(torso->corners[0].x, torso->corners[1].x);
}

TEST(SkeletonPose, QuadsComeBackToFrontWithTintsAndWorldTransform) {
  SkeletonRig rig(MiniSkeleton());
  rig.SetSkin("Look/red_bird");
  std::vector<PosedQuad> quads;
  rig.CollectQuads(quads, Affine2D::FromTRS(10.0f, 0.0f, 0.0f, 2.0f, 2.0f), {1, 1, 1, 0.5f});
  ASSERT_EQ(quads.size(), 4u);
  for (size_t i = 1; i < quads.size(); ++i) EXPECT_LT(quads[i - 1].order, quads[i].order);
  const PosedQuad* cap = QuadOf(quads, *MiniSkeleton(), "hat");
  EXPECT_EQ(cap->region->name, "cap");
  EXPECT_FLOAT_EQ(cap->tint.g, 0.0f);
  EXPECT_FLOAT_EQ(cap->tint.a, 0.5f);
  // Body at y 0.5 plus cap offset 0.6, doubled, then moved right by 10.
  EXPECT_NEAR(Centre(*cap).x, 10.0f, 1e-5f);
  EXPECT_NEAR(Centre(*cap).y, 2.2f, 1e-5f);
  EXPECT_NEAR(cap->corners[1].x - cap->corners[0].x, 0.6f, 1e-5f);  // 30 px at 100 px/unit, x2
}

TEST(SkeletonPose, TimelinesInterpolateLinearSteppedAndCurved) {
  SkeletonRig rig(MiniSkeleton());
  auto& bones = rig.GetSkeleton().Bones();
  const int body = MiniSkeleton()->FindBone("body");
  const int arm = MiniSkeleton()->FindBone("arm");

  rig.SetAnimation("walk", true);
  rig.Update(0.25f);  // linear translate: halfway to 0.1
  EXPECT_NEAR(bones[body].y, 0.55f, 1e-5f);

  rig.SetAnimation("fade", false);
  rig.Update(0.25f);  // stepped scale holds the first key; colour is linear
  EXPECT_FLOAT_EQ(bones[body].scaleX, 1.0f);
  EXPECT_NEAR(rig.GetSkeleton().Slots()[body].color.a, 0.5f, 1e-5f);
  rig.Update(0.25f);
  EXPECT_FLOAT_EQ(bones[body].scaleX, 2.0f);
  EXPECT_FLOAT_EQ(bones[body].scaleY, 0.5f);

  // An ease-in Bezier lags behind linear halfway and still lands on the last key.
  rig.SetAnimation("wave", false);
  rig.Update(1.0f);
  float eased = bones[arm].rotation - 90.0f;
  EXPECT_GT(eased, 1.0f);
  EXPECT_LT(eased, 40.0f);
  rig.Update(1.0f);
  EXPECT_NEAR(bones[arm].rotation, 180.0f, 1e-4f);
}

}  // namespace
}  // namespace hush
