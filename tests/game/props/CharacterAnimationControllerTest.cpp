/*
 * Checks how movement, carried items and one-off events turn into an animation, a facing and a
 * skin on a real skeleton. The fixture puts the controller and the skeleton on one object, and the
 * tests read results back from the skeleton. State carries over from call to call, so the order of
 * calls within a test matters. A last test runs the controller with no skeleton at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/Skin.h"
#include "engine/testing/TestHarness.h"
#include "game/props/CharacterAnimationController.h"

using namespace hush;

namespace {

class CharacterAnimationControllerTest : public ::testing::Test {
 protected:
  CharacterAnimationControllerTest() {
    auto* go = GameObject::Create("Body");
    body = go->AddComponent<AnimatedSkeleton>();
    EXPECT_TRUE(body->SetDataAsset("skeletons/character.json"));
    // The starting look is named before Initialize; later tests expect its attachments to remain
    // under a bird or a tube.
    body->initialSkinName() = "Char/skin03";
    body->Initialize();
    anim = go->AddComponent<CharacterAnimationController>();
    anim->skeleton = body;
  }

  std::string Current() const { return std::string(body->animationName()); }

  // Whether the body's current skin shows every attachment of a skin of its data.
  bool Shows(const std::string& skinName) const {
    const Skin* part = body->FindSkin(skinName);
    if (!part) return false;
    const Skin& current = body->Rig().GetSkeleton().GetSkin();
    // Only the slots this part fills are compared, so a composed skin can show several parts at
    // once, such as a character and a bird.
    for (const Skin::Entry& e : part->Entries()) {
      if (current.GetAttachment(e.slot, e.key) != e.attachment) return false;
    }
    return true;
  }

  TestHarness h;
  AnimatedSkeleton* body = nullptr;
  CharacterAnimationController* anim = nullptr;
};

TEST_F(CharacterAnimationControllerTest, SpeedPicksIdleWalkOrRunAtTheThresholds) {
  struct Case {
    float speed;
    const char* plain;
    const char* bird;
  };
  // nextafter gives the neighbouring float, which pins each threshold exactly: 0.01 is still idle
  // and the next value up walks, while 0.1 already runs and the value just below it walks.
  const Case cases[] = {
      {0.0f, "idle", "idle_bird"},
      {0.01f, "idle", "idle_bird"},
      {std::nextafter(0.01f, 1.0f), "walk", "walk_bird"},
      {std::nextafter(0.1f, 0.0f), "walk", "walk_bird"},
      {0.1f, "run", "run_bird"},
      {6.0f, "run", "run_bird"},
  };
  for (const Case& c : cases) {
    // Drops the bird taken in the previous case, since one controller serves the whole table.
    anim->HasKey(false, 0);
    anim->SetMove(c.speed, 0.0f);
    EXPECT_EQ(Current(), c.plain) << c.speed;
    EXPECT_TRUE(body->loop());
    anim->HasKey(true, 1);
    anim->SetMove(c.speed, 0.0f);
    EXPECT_EQ(Current(), c.bird) << c.speed;
  }
}

TEST_F(CharacterAnimationControllerTest, SettingTheSameMoveEveryFrameKeepsTheCycleRunning) {
  anim->SetMove(0.05f, 0.05f);
  // Twenty frames play about 0.33 s. A restart on the repeated call would put the track time back
  // to zero.
  h.Step(20);
  float played = body->Rig().Player().TrackTime();
  ASSERT_GT(played, 0.2f);
  anim->SetMove(0.05f, 0.05f);
  EXPECT_FLOAT_EQ(body->Rig().Player().TrackTime(), played);
}

TEST_F(CharacterAnimationControllerTest, FacingFollowsTheSignOfTheHorizontalSpeedOnly) {
  struct Step {
    float xSpeed;
    float scaleX;
  };
  // Straight up or down (zero x) never turns the body; the smallest push either way does.
  const Step steps[] = {{0.0f, 1.0f},   {-0.3f, -1.0f}, {0.0f, -1.0f},   {-0.0f, -1.0f},
                        {1e-30f, 1.0f}, {0.0f, 1.0f},   {-1e-30f, -1.0f}};
  // Rows depend on their order: a zero keeps the facing left by the row before, so 0 gives 1 at
  // the start but -1 after -0.3.
  for (const Step& s : steps) {
    anim->SetMove(0.5f, s.xSpeed);
    EXPECT_EQ(body->scaleX(), s.scaleX) << s.xSpeed;
    EXPECT_EQ(anim->_right, s.scaleX > 0.0f);
  }
}

TEST_F(CharacterAnimationControllerTest, CarriedBirdComposesOverTheLookAndStaysAfterDelivery) {
  anim->SetMove(0.0f, 0.0f);
  // The animation changes at once to the bird version, without another SetMove.
  anim->HasKey(true, 3);
  EXPECT_EQ(Current(), "idle_bird");
  EXPECT_EQ(body->Rig().GetSkeleton().GetSkin().Name(), "character-base");
  EXPECT_TRUE(Shows("Bird/I3"));
  EXPECT_TRUE(Shows("Char/skin03"));
  anim->HasKey(false, 0);
  EXPECT_EQ(Current(), "idle");
  EXPECT_TRUE(Shows("Bird/I3"));  // the plain animations hide the bird's slots instead
  // A second bird replaces the first.
  anim->HasKey(true, 5);
  EXPECT_TRUE(Shows("Bird/I5"));
  EXPECT_FALSE(Shows("Bird/I3"));
}

TEST_F(CharacterAnimationControllerTest, TubeShowsEmptyOrWithTheCaptainWithoutAnEffectsPool) {
  anim->HasTubeCheck(true);
  EXPECT_TRUE(Shows("Tube/tube_check"));
  EXPECT_TRUE(Shows("Char/skin03"));
  anim->HasTube();
  EXPECT_TRUE(Shows("Tube/tube"));
  EXPECT_FALSE(Shows("Tube/tube_check"));
}

TEST_F(CharacterAnimationControllerTest, StunAndDeathPlayOnceAndAReviveLoopsIdleFacingRight) {
  // Faces left first, so that the revive at the end has a turn to the right to show.
  anim->SetMove(0.5f, -1.0f);
  anim->Stun();
  EXPECT_EQ(Current(), "stun");
  EXPECT_FALSE(body->loop());
  anim->Die();
  EXPECT_EQ(Current(), "die_grundle");
  EXPECT_FALSE(body->loop());
  h.StepSeconds(1.5f);
  EXPECT_TRUE(body->Rig().Player().IsComplete());
  // 0.01 is the top of the idle range, and the small positive x turns the body right.
  anim->SetMove(0.01f, 0.01f);
  EXPECT_EQ(Current(), "idle");
  EXPECT_TRUE(body->loop());
  EXPECT_EQ(body->scaleX(), 1.0f);
}

TEST_F(CharacterAnimationControllerTest, NamedAnimationKeepsTheLoopFlagAndSkinsSetByName) {
  anim->Stun();
  // Stun left the loop flag off, and naming an animation does not turn it back on.
  anim->SetAnimation("walk");
  EXPECT_EQ(Current(), "walk");
  EXPECT_FALSE(body->loop());
  // Sets the named skin itself, so its name shows, unlike HasKey, which composes a skin named
  // "character-base".
  anim->UpdateSkin("Bird/I2");
  EXPECT_EQ(body->Rig().GetSkeleton().GetSkin().Name(), "Bird/I2");
}

TEST(CharacterAnimationControllerWithoutBodyTest, EveryOperationIsSafe) {
  TestHarness h;
  auto* anim = GameObject::Create("Empty")->AddComponent<CharacterAnimationController>();
  anim->SetMove(0.5f, -1.0f);
  anim->HasKey(true, 2);
  anim->HasTubeCheck(true);
  anim->Die();
  anim->Stun();
  anim->SetAnimation("run");
  anim->UpdateSkin("Bird/I0");
  // The state is still recorded without a body to show it.
  EXPECT_TRUE(anim->_key);
  EXPECT_EQ(anim->_speed, 0.5f);
}

}  // namespace
