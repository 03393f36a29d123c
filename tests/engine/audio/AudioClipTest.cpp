#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"

namespace hush {
namespace {

const std::string kDir = std::string(HUSH_FIXTURES_DIR) + "/audio/";

TEST(AudioClipTest, DecodesPcmWavWithItsFormat) {
  std::string error;
  auto mono = AudioClip::LoadWav(kDir + "tone_22k_mono.wav", error);
  ASSERT_TRUE(mono) << error;
  EXPECT_EQ(mono->name(), "tone_22k_mono");
  EXPECT_EQ(mono->sampleRate(), 22050);
  EXPECT_EQ(mono->channels(), 1);
  EXPECT_EQ(mono->frameCount(), 2205u);
  EXPECT_NEAR(mono->length(), 0.1f, 1e-4f);
  // The tone starts at zero and rises: the bytes were read little-endian.
  EXPECT_EQ(mono->samples()[0], 0);
  EXPECT_GT(mono->samples()[5], 1000);

  auto stereo = AudioClip::LoadWav(kDir + "tone_44k_stereo.wav", error);
  ASSERT_TRUE(stereo) << error;
  EXPECT_EQ(stereo->channels(), 2);
  EXPECT_EQ(stereo->frameCount(), 4410u);
  EXPECT_NEAR(stereo->length(), 0.1f, 1e-4f);
}

TEST(AudioClipTest, RefusesWhatItCannotPlayWithAReason) {
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"no_such_clip.wav", "missing clip file"},
      {"not_a_wav.wav", "not a WAV file"},
      {"tone_8bit.wav", "expected 16-bit PCM"},
      {"truncated.wav", "truncated"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::LoadWav(kDir + c.file, error)) << c.file;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
  }
}

}  // namespace
}  // namespace hush
