#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpatialMix.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

TEST(SpatialMixTest, LevelFallsWithDistanceAndPanFollowsTheSide) {
  const glm::vec2 ears{3.0f, -1.0f};  // anywhere: only the offset counts
  struct Case {
    glm::vec2 offset;
    float gain;  // expected level, or -1 for "between 0 and 1"
    int side;    // -1 left, 0 centre, +1 right
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, 1.0f, 0},     // on the listener
      {{1.5f, 0.0f}, 1.0f, 1},     // within the near distance: full level, still to the right
      {{-6.0f, 0.0f}, -1.0f, -1},  // to the left
      {{0.0f, 6.0f}, -1.0f, 0},    // straight above: heard ahead, both ears alike
      {{18.0f, 0.0f}, 0.0f, 1},    // at the far distance: silent
      {{0.0f, -40.0f}, 0.0f, 0},   // far beyond
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    SpatialMix m = SpatialMix::Between(ears + c.offset, ears, 2.0f, 18.0f);
    if (c.gain >= 0.0f) {
      EXPECT_FLOAT_EQ(m.gain, c.gain);
    } else {
      EXPECT_GT(m.gain, 0.05f);
      EXPECT_LT(m.gain, 0.95f);
    }
    EXPECT_EQ((m.pan > 0.0f) - (m.pan < 0.0f), c.side);
    EXPECT_LE(std::fabs(m.pan), 0.8f) << "never all in one ear";
  }
  // Equal distance, equal level, whichever the direction; mirrored sides, mirrored pan.
  SpatialMix left = SpatialMix::Between(ears + glm::vec2(-6, 0), ears, 2, 18);
  SpatialMix right = SpatialMix::Between(ears + glm::vec2(6, 0), ears, 2, 18);
  SpatialMix ahead = SpatialMix::Between(ears + glm::vec2(0, 6), ears, 2, 18);
  EXPECT_FLOAT_EQ(left.gain, right.gain);
  EXPECT_FLOAT_EQ(left.gain, ahead.gain);
  EXPECT_FLOAT_EQ(left.pan, -right.pan);
  // Strictly quieter step by step on the way out.
  float last = 2.0f;
  for (float d = 2.5f; d < 18.0f; d += 0.5f) {
    float g = SpatialMix::Between(ears + glm::vec2(d, 0), ears, 2, 18).gain;
    EXPECT_LT(g, last) << d;
    last = g;
  }
}

class SpatialSourceTest : public ::testing::Test {
 protected:
  AudioSource* Speaker(glm::vec2 at) {
    auto* go = GameObject::Create("Speaker");
    go->transform().localPosition = {at.x, at.y, 0.0f};
    auto* s = go->AddComponent<AudioSource>();
    s->spatialBlend = 1.0f;
    s->clip = AudioClip::FromSamples("step", 22050, 1, std::vector<int16_t>(22050 * 4, 100));
    return s;
  }
  const NullAudioOutput::Voice& Heard(AudioSource* s) { return *out.Find(s->voice()); }

  TestHarness harness;
  NullAudioOutput& out = Audio::UseNullOutput();
};

TEST_F(SpatialSourceTest, ASpeakerWalkingPastTheListenerIsHeardComingAndGoing) {
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<AudioListener>();
  AudioSource* monster = Speaker({-12.0f, 0.0f});
  monster->volume = 0.5f;
  monster->Play();
  const float farLeft = Heard(monster).effectiveVolume;
  EXPECT_GT(farLeft, 0.0f);
  EXPECT_LT(farLeft, 0.1f);
  EXPECT_LT(Heard(monster).pan, -0.5f);
  EXPECT_EQ(out.History().back().pan, Heard(monster).pan)
      << "the start is recorded where it was heard";

  // It walks up to the player, then on past to the right; the playing voice follows each frame.
  monster->transform().localPosition = {0.5f, 0.0f, 0.0f};
  harness.Step();
  EXPECT_FLOAT_EQ(Heard(monster).effectiveVolume, 0.5f);
  EXPECT_NEAR(Heard(monster).pan, 0.0f, 0.1f);
  monster->transform().localPosition = {9.0f, 0.0f, 0.0f};
  harness.Step();
  EXPECT_LT(Heard(monster).effectiveVolume, 0.5f);
  EXPECT_GT(Heard(monster).pan, 0.5f);

  // The player moves instead: what counts is where the speaker is relative to the listener.
  player->transform().localPosition = {9.0f, 0.0f, 0.0f};
  harness.Step();
  EXPECT_FLOAT_EQ(Heard(monster).effectiveVolume, 0.5f);
}

TEST_F(SpatialSourceTest, TheLastListenerEnabledIsHeardThroughAndPlainSpeakersIgnoreIt) {
  AudioSource* cabinet = Speaker({6.0f, 0.0f});
  AudioSource* music = Speaker({6.0f, 0.0f});
  music->spatialBlend = 0.0f;

  cabinet->Play();  // no listener at all: heard plainly
  EXPECT_FLOAT_EQ(Heard(cabinet).effectiveVolume, 1.0f);
  EXPECT_FLOAT_EQ(Heard(cabinet).pan, 0.0f);

  GameObject* camera = GameObject::Create("Camera");
  camera->AddComponent<AudioListener>();
  GameObject* player = GameObject::Create("Player");
  player->transform().localPosition = {6.0f, 0.0f, 0.0f};
  auto* ears = player->AddComponent<AudioListener>();
  harness.Step();
  EXPECT_FLOAT_EQ(Heard(cabinet).effectiveVolume, 1.0f) << "heard from the player, beside it";

  ears->SetEnabled(false);  // back to the camera, six units away to the left of the cabinet
  harness.Step();
  EXPECT_LT(Heard(cabinet).effectiveVolume, 1.0f);
  EXPECT_GT(Heard(cabinet).pan, 0.0f);

  music->Play();
  harness.Step();
  EXPECT_FLOAT_EQ(Heard(music).effectiveVolume, 1.0f);
  EXPECT_FLOAT_EQ(Heard(music).pan, 0.0f);

  Destroy(camera);  // a destroyed listener is never asked again (it goes at the frame's end)
  harness.Step(2);
  EXPECT_FLOAT_EQ(Heard(cabinet).effectiveVolume, 1.0f);
  EXPECT_EQ(AudioListener::Current(), nullptr);
}

}  // namespace
}  // namespace hush
