#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StreamMixer.h"
#include "engine/core/Log.h"

namespace hush {
namespace {

// 4410 frames of a tone on the left only.
const std::string kTone = std::string(HUSH_FIXTURES_DIR) + "/audio/tone_44k_left.ogg";

AudioClipPtr Stream() {
  std::string error;
  AudioClipPtr clip = AudioClip::OpenStream(kTone, error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// What the mixer adds for these frames, asked for in device-sized buffers.
std::vector<int16_t> Mixed(StreamMixer& mixer, int frames, int buffer = 1024) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0);
  for (int at = 0; at < frames; at += buffer) mixer.Mix(out.data() + static_cast<ptrdiff_t>(at) * 2, std::min(buffer, frames - at));
  return out;
}

// The clip's own samples from a frame on, looping.
std::vector<int16_t> Looped(const AudioClipPtr& clip, size_t from, size_t frames) {
  const auto& s = clip->samples();
  std::vector<int16_t> out;
  for (size_t f = from; f < from + frames; ++f) {
    const size_t at = f % clip->frameCount();
    out.push_back(s[2 * at]);
    out.push_back(s[2 * at + 1]);
  }
  return out;
}

TEST(StreamMixerTest, ALoopStreamsItsSamplesExactlyRoundAndRound) {
  AudioClipPtr clip = Stream();
  EXPECT_TRUE(clip->streamed());
  StreamMixer mixer;
  ASSERT_TRUE(mixer.Start(1, clip, true, 1.0f, 0.0f));
  // Three times round, in buffers that do not divide the loop: no frame lost or doubled at the seam.
  for (int buffer : {1024, 333}) {
    mixer.Start(1, clip, true, 1.0f, 0.0f);
    EXPECT_EQ(Mixed(mixer, 3 * 4410, buffer), Looped(clip, 0, 3 * 4410)) << buffer;
    EXPECT_TRUE(mixer.Playing(1));
    EXPECT_EQ(mixer.Position(1), 3 * 4410);
  }
  // Held, nothing is added and nothing moves on.
  mixer.SetPaused(true);
  EXPECT_EQ(Mixed(mixer, 1000), std::vector<int16_t>(2000, 0));
  EXPECT_EQ(mixer.Position(1), 3 * 4410);
  mixer.SetPaused(false);
  // Silent at level 0, still moving on; a hard right pan silences the left.
  mixer.SetLevel(1, 0.0f);
  EXPECT_EQ(Mixed(mixer, 1000), std::vector<int16_t>(2000, 0));
  mixer.SetLevel(1, 1.0f);
  mixer.SetPan(1, 1.0f);
  const auto right = Mixed(mixer, 1000);
  for (size_t i = 0; i < right.size(); i += 2) ASSERT_EQ(right[i], 0) << i;
  mixer.Stop(1);
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_FALSE(mixer.Has(1));
}

TEST(StreamMixerTest, ALayerStartedLateJoinsItsLoopOnTheSameFrame) {
  AudioClipPtr clip = Stream();
  StreamMixer mixer;
  ASSERT_TRUE(mixer.Start(1, clip, true, 1.0f, 0.0f));
  // The device took buffers between the loop's start and its layer's (and once round the seam).
  Mixed(mixer, 6000);
  ASSERT_TRUE(mixer.Start(2, clip, true, 1.0f, 0.0f, 1));
  EXPECT_EQ(mixer.Position(2), 6000);
  // Heard alone, the layer plays on from where the loop is, not from its own start.
  mixer.SetLevel(1, 0.0f);
  EXPECT_EQ(Mixed(mixer, 5000), Looped(clip, 6000, 5000));
  EXPECT_EQ(mixer.Position(1), mixer.Position(2));
}

TEST(StreamMixerTest, AClipThatDoesNotLoopEndsAndTwoStreamsAddUp) {
  AudioClipPtr clip = Stream();
  StreamMixer mixer;
  ASSERT_TRUE(mixer.Start(1, clip, false, 0.5f, 0.0f));
  ASSERT_TRUE(mixer.Start(2, clip, false, 0.5f, 0.0f));
  const auto out = Mixed(mixer, 5000);
  const auto& s = clip->samples();
  for (size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(out[i], s[i], 1) << i;
  for (size_t i = s.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_EQ(mixer.Position(1), 4410);
}

TEST(StreamMixerTest, AFileThatCannotBeOpenedGivesOneLineAndNoStream) {
  const auto path = std::filesystem::temp_directory_path() / ("hush_stream_" + std::to_string(::getpid()) + ".ogg");
  std::filesystem::copy_file(kTone, path, std::filesystem::copy_options::overwrite_existing);
  std::string error;
  AudioClipPtr clip = AudioClip::OpenStream(path, error);
  ASSERT_TRUE(clip) << error;
  std::filesystem::remove(path);
  StreamMixer mixer;
  LogCapture log;
  EXPECT_FALSE(mixer.Start(1, clip, true, 1.0f, 0.0f));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
  EXPECT_FALSE(mixer.Playing(1));
}

}  // namespace
}  // namespace hush
