/*
 * Checks which attachment a slot shows as the rig's skin changes, on the small skeleton from
 * MiniSkeleton. A test sets a skin by object, by name or through initialSkinName and Initialize,
 * then reads attachment names back slot by slot. Each test builds its own rig, so no skin carries
 * over to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRig.h"
#include "tests/engine/skeleton/MiniSkeleton.h"

namespace hush {
namespace {

TEST(Skin, ComposedSkinShowsBothPartsAndLaterAddsWin) {
  SkeletonRig rig(MiniSkeleton());
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("hat"), "");
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("body"), "torso");  // from the default skin

  Skin composed("character-base");
  composed.AddSkin(*rig.FindSkin("Hat/red"));
  composed.AddSkin(*rig.FindSkin("Back/bird"));
  rig.SetSkin(composed);
  EXPECT_EQ(rig.GetSkeleton().GetSkin().Name(), "character-base");
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("hat"), "cap_red");
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("back"), "bird");
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("body"), "torso");

  // Hat/red and Hat/blue both fill the hat slot, so the later add replaces cap_red, while the bird
  // added before it stays.
  composed.AddSkin(*rig.FindSkin("Hat/blue"));
  rig.SetSkin(composed);
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("hat"), "cap_blue");
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("back"), "bird");
}

TEST(Skin, SetByNameAndUnknownNamesKeepTheCurrentSkin) {
  SkeletonRig rig(MiniSkeleton());
  EXPECT_TRUE(rig.SetSkin("Look/red_bird"));
  // The capture must exist before the failing call to catch the error which that call logs.
  LogCapture log;
  EXPECT_FALSE(rig.SetSkin("Char/missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Char/missing"));
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("hat"), "cap_red");
}

TEST(Skin, InitialSkinReinitialisesAndSlotsResetToSetup) {
  SkeletonRig rig(MiniSkeleton());
  rig.SetSkin("Look/red_bird");
  rig.SetAnimation("wave", false);
  rig.Update(0.5f);
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("arm"), "hand_fist");  // keyed by wave
  rig.SetSlotsToSetupPose();
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("arm"), "hand");

  // After 0.5 s of play, Initialize keeps wave as the animation but takes its track time back to
  // 0.
  rig.initialSkinName = "Hat/blue";
  rig.Initialize();  // replaces the composed skin; the animation restarts
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("hat"), "cap_blue");
  EXPECT_EQ(rig.GetSkeleton().GetAttachmentName("back"), "");
  EXPECT_EQ(rig.AnimationName(), "wave");
  EXPECT_FLOAT_EQ(rig.Player().TrackTime(), 0.0f);
}

}  // namespace
}  // namespace hush
