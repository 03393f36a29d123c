#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

// Each case picks the SDL audio driver through the environment, as a desktop without sound,
// a headless server and a normal desktop would.
class AudioDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Audio::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  TestHarness harness;
};

TEST_F(AudioDeviceTest, NoDeviceFallsBackToNullWithOneInfoLine) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_FALSE(Audio::Open(true));
  EXPECT_STREQ(Audio::Output().Name(), "null");
  ASSERT_EQ(harness.log().Lines().size(), 1u);
  EXPECT_EQ(harness.log().Lines()[0].level, LogLevel::Info);
  EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "no sound device"));

  // Sound still "plays": the null output keeps track of it.
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->clip = AudioClip::FromSamples("blip", 22050, 1, std::vector<int16_t>(2205, 0));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioDeviceTest, HeadlessRunNeverTouchesTheDevice) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_FALSE(Audio::Open(false));
  EXPECT_STREQ(Audio::Output().Name(), "null");
  EXPECT_EQ(harness.log().Count(LogLevel::Info), 1);
  EXPECT_EQ(harness.log().Count(LogLevel::Error), 0);
}

TEST_F(AudioDeviceTest, DevicePlaysClipsOfAnyFormat) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::Open(true)) << "the dummy driver stands in for a sound card";
  EXPECT_STREQ(Audio::Output().Name(), "sdl");
  std::string error;
  auto native = AudioClip::LoadWav(std::string(HUSH_FIXTURES_DIR) + "/audio/tone_22k_mono.wav", error);
  auto converted = AudioClip::LoadWav(std::string(HUSH_FIXTURES_DIR) + "/audio/tone_44k_stereo.wav", error);
  ASSERT_TRUE(native && converted) << error;

  auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
  auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
  a->clip = native;
  a->loop = true;
  a->Play();
  b->clip = converted;
  b->loop = true;
  b->Play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  // Many speakers at once: channels grow instead of cutting each other off.
  std::vector<AudioSource*> many;
  for (int i = 0; i < 40; ++i) {
    many.push_back(GameObject::Create("S")->AddComponent<AudioSource>());
    many.back()->clip = native;
    many.back()->loop = true;
    many.back()->Play();
  }
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(many.back()->isPlaying());
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());

  // Music streams from its file, a layer beside it; a streamed voice can play a held clip next.
  auto music = AudioClip::OpenStream(std::string(HUSH_FIXTURES_DIR) + "/audio/tone_44k_left.ogg", error);
  ASSERT_TRUE(music) << error;
  auto* speaker = GameObject::Create("Music")->AddComponent<AudioSource>();
  speaker->clip = music;
  speaker->loop = true;
  speaker->Play();
  const VoiceId layer = Audio::NewVoice();
  Audio::Output().Play(layer, {.clip = music, .loop = true, .volume = 0.0f, .pitch = 1.0f, .group = nullptr, .pan = 0.0f, .inStepWith = speaker->voice()});
  EXPECT_TRUE(speaker->isPlaying());
  EXPECT_TRUE(Audio::Output().IsPlaying(layer));
  Audio::Output().Release(layer);
  EXPECT_FALSE(Audio::Output().IsPlaying(layer));

  // Going to the background holds the sound; coming back lets it go on.
  Audio::SetPaused(true);
  Audio::SetPaused(false);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_TRUE(speaker->isPlaying());
  speaker->clip = native;
  speaker->Play();
  EXPECT_TRUE(speaker->isPlaying());
  speaker->Stop();
  EXPECT_FALSE(speaker->isPlaying());
}

}  // namespace
}  // namespace hush
