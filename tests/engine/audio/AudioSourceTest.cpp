/*
 * Plays generated clips through one AudioSource and reads the outcome back from the null output,
 * so no sound device is needed. The source's voice id links the two: it finds what is sounding and
 * at what level, while the history also keeps starts that have since been cut off. Stepping the
 * harness moves time on, ends one-shots and carries out a pending Destroy.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

// Mono at 22050 Hz, so the sample count sets the length: 0.25 s gives 5512 samples, the half
// sample being dropped by the cast.
AudioClipPtr Clip(const std::string& name, float seconds) {
  return AudioClip::FromSamples(name, 22050, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 22050), 100));
}

// Members are built in declaration order: the harness first, then the null output, and the speaker
// last, once both are in place.
class AudioSourceTest : public ::testing::Test {
 protected:
  TestHarness harness;
  NullAudioOutput& out = Audio::UseNullOutput();
  AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ANewClipCutsOffThePreviousOne) {
  source->clip = Clip("first", 1.0f);
  source->Play();
  source->clip = Clip("second", 1.0f);
  source->Play();
  EXPECT_EQ(out.Sounding(source->voice()), "second");
  ASSERT_EQ(out.History().size(), 2u);
  EXPECT_EQ(out.History()[0].clip, "first");
}

// A headless session plays sounds for hours: the record of starts must stay bounded and still
// end with the latest ones, in order.
TEST_F(AudioSourceTest, HistoryKeepsTheLatestStartsWithinABound) {
  const size_t starts = 5 * NullAudioOutput::kHistoryKept + 3;
  for (size_t i = 0; i < starts; ++i) {
    source->clip = Clip("n" + std::to_string(i), 0.1f);
    source->Play();
  }
  const std::vector<PlayRecord>& history = out.History();
  // Also keeps the loop below from passing on an empty history.
  ASSERT_GE(history.size(), NullAudioOutput::kHistoryKept);
  EXPECT_LE(history.size(), 2 * NullAudioOutput::kHistoryKept);
  for (size_t k = 0; k < history.size(); ++k) {
    // Compares from the newest back: k = 0 must be the last start, numbered starts - 1.
    EXPECT_EQ(history[history.size() - 1 - k].clip, "n" + std::to_string(starts - 1 - k));
  }
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthLoopKeepsGoing) {
  source->clip = Clip("blip", 0.25f);
  source->Play();
  harness.StepSeconds(0.2f);
  EXPECT_TRUE(source->isPlaying());
  // 0.3 s in all, past the clip's 0.25 s.
  harness.StepSeconds(0.1f);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  harness.StepSeconds(2.0f);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HidingOrDestroyingTheObjectSilencesIt) {
  source->clip = Clip("loop", 1.0f);
  source->loop = true;
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());

  source->gameObject()->SetActive(true);
  source->Play();
  // Copied now, because the source is gone once the step below has carried out the Destroy.
  const VoiceId voice = source->voice();
  Destroy(source->gameObject());
  harness.Step();
  EXPECT_EQ(out.Find(voice), nullptr);
}

TEST_F(AudioSourceTest, MixerParametersScaleGroupsAndPlayingVoicesFollow) {
  auto mixer = AudioMixer::Create("Main");
  auto music = mixer->AddGroup("Music");
  // Quiet sits under Music, so the level exposed on Music must reach the source through the parent
  // group.
  auto quiet = mixer->AddGroup("Quiet", music);
  mixer->ExposeLevel("musicLevel", music);
  source->outputAudioMixerGroup = quiet;
  source->volume = 0.5f;
  source->clip = Clip("tune", 5.0f);
  source->Play();
  EXPECT_FLOAT_EQ(out.Find(source->voice())->effectiveVolume, 0.5f);

  ASSERT_TRUE(mixer->SetFloat("musicLevel", 0.0f));
  // No step in between: a mixer change reaches a playing voice at once.
  EXPECT_FLOAT_EQ(out.Find(source->voice())->effectiveVolume, 0.0f);
  EXPECT_TRUE(source->isPlaying()) << "a silent group does not stop its speakers";
  float value = -1.0f;
  EXPECT_TRUE(mixer->GetFloat("musicLevel", value));
  EXPECT_FLOAT_EQ(value, 0.0f);

  mixer->SetFloat("musicLevel", 1.0f);
  source->volume = 0.25f;
  // The volume is a plain field, so the playing voice takes it up during a frame: 0.25 x 1.0.
  harness.Step();
  EXPECT_FLOAT_EQ(out.Find(source->voice())->effectiveVolume, 0.25f);

  EXPECT_FALSE(mixer->SetFloat("noSuchParameter", 1.0f));
  EXPECT_FALSE(mixer->GetFloat("noSuchParameter", value));
}

}  // namespace
}  // namespace hush
