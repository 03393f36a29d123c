#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLoader.h"
#include "engine/core/Log.h"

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
    for (auto open : {&AudioClip::LoadWav, &AudioClip::OpenWav}) {
      std::string error;
      EXPECT_FALSE(open(kDir + c.file, error)) << c.file;
      EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
  }
}

TEST(AudioClipTest, DecodesOggVorbisByItsNameWithChannelsInOrder) {
  std::string error;
  auto lazy = AudioClip::Open(kDir + "tone_44k_left.ogg", error);
  ASSERT_TRUE(lazy) << error;
  EXPECT_FALSE(lazy->samplesLoaded());
  EXPECT_EQ(lazy->sampleRate(), 44100);
  EXPECT_EQ(lazy->channels(), 2);
  EXPECT_EQ(lazy->frameCount(), 4410u);
  const auto& s = lazy->samples();
  ASSERT_EQ(s.size(), 2u * 4410u);
  // The tone is on the left only: interleaved left first, and decoded near its level of half scale.
  double left = 0.0, right = 0.0;
  for (size_t i = 0; i < s.size(); i += 2) {
    left = std::max(left, std::abs(static_cast<double>(s[i])));
    right = std::max(right, std::abs(static_cast<double>(s[i + 1])));
  }
  EXPECT_NEAR(left, 16384.0, 2000.0);
  EXPECT_LT(right, 1000.0);
  // A WAV name still opens as WAV.
  EXPECT_TRUE(AudioClip::Load(kDir + "tone_22k_mono.wav", error)) << error;
}

class ScratchDir {
 public:
  ScratchDir() : path_(std::filesystem::temp_directory_path() / ("hush_clip_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path Copy(const std::string& fixture, const std::string& as) const {
    std::filesystem::copy_file(kDir + fixture, path_ / as, std::filesystem::copy_options::overwrite_existing);
    return path_ / as;
  }

 private:
  std::filesystem::path path_;
};

TEST(AudioClipTest, AnOpenedClipReadsItsSamplesOnlyWhenAsked) {
  std::string error;
  auto eager = AudioClip::LoadWav(kDir + "tone_44k_stereo.wav", error);
  auto lazy = AudioClip::OpenWav(kDir + "tone_44k_stereo.wav", error);
  ASSERT_TRUE(eager && lazy) << error;
  EXPECT_TRUE(eager->samplesLoaded());
  EXPECT_FALSE(lazy->samplesLoaded());
  // Format and length come from the header alone.
  EXPECT_EQ(lazy->frameCount(), 4410u);
  EXPECT_NEAR(lazy->length(), 0.1f, 1e-4f);
  EXPECT_FALSE(lazy->samplesLoaded());
  EXPECT_EQ(lazy->samples(), eager->samples());
  EXPECT_TRUE(lazy->samplesLoaded());
}

// The file may change between the header and the samples (an update, a full disk): the clip
// then sounds as silence, with one line naming the file, and never reads past what is there.
TEST(AudioClipTest, AFileThatChangedAfterOpeningGivesSilenceAndOneLine) {
  ScratchDir dir;
  struct Case {
    const char* name;
    void (*change)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"removed", [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
      {"cut short", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 100); }},
  };
  struct Fixture {
    const char* file;
    size_t frames;
  };
  for (const Fixture& f : {Fixture{"tone_22k_mono.wav", 2205u}, Fixture{"tone_44k_left.ogg", 4410u}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.file) + ", " + c.name);
      const std::string file = f.file;
      auto path = dir.Copy(file, c.name + file.substr(file.find('.')));
      std::string error;
      auto clip = AudioClip::Open(path, error);
      ASSERT_TRUE(clip) << error;
      c.change(path);
      LogCapture log;
      EXPECT_TRUE(clip->samples().empty());
      EXPECT_TRUE(clip->samples().empty());
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
      EXPECT_EQ(clip->frameCount(), f.frames);
    }
  }
  // A file named as Vorbis that is not is refused when opened, with the reason.
  std::string error;
  EXPECT_FALSE(AudioClip::Open(dir.Copy("not_a_wav.wav", "noise.ogg"), error));
  EXPECT_NE(error.find("not an Ogg Vorbis file"), std::string::npos) << error;
}

// The browser fetches the music after the menu: an awaited clip is silent and formatless until
// its file is there, then reads its header; a file that comes broken is said once and stays silent.
TEST(AudioClipTest, AnAwaitedClipArrivesWithItsFileAndABrokenOneIsSaidOnce) {
  ScratchDir dir;
  const auto tone = dir.Copy("tone_44k_left.ogg", "placeholder.ogg").parent_path() / "tone.ogg";
  AudioClipPtr clip = AudioClip::Awaited(tone);
  EXPECT_TRUE(clip->streamed());
  EXPECT_FALSE(clip->Arrived());
  EXPECT_TRUE(clip->samples().empty());
  dir.Copy("tone_44k_left.ogg", "tone.ogg");
  ASSERT_TRUE(clip->Arrived());
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frameCount(), 4410u);
  EXPECT_EQ(clip->samples().size(), 2u * 4410u);

  AudioClipPtr broken = AudioClip::Awaited(dir.Copy("not_a_wav.wav", "broken.ogg"));
  LogCapture log;
  EXPECT_FALSE(broken->Arrived());
  EXPECT_FALSE(broken->Arrived());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.ogg"));
  EXPECT_TRUE(broken->samples().empty());
}

TEST(ClipLoaderTest, ReadsEveryClipOnItsOwnThreadAndStopsWhenAsked) {
  std::string error;
  const auto reference = AudioClip::LoadWav(kDir + "tone_44k_stereo.wav", error)->samples();
  auto openMany = [&] {
    std::vector<AudioClipPtr> clips;
    for (int i = 0; i < 64; ++i) clips.push_back(AudioClip::OpenWav(kDir + "tone_44k_stereo.wav", error));
    return clips;
  };
  {
    // Stopped at once: whatever it had not read yet is read on first use, the same.
    std::vector<AudioClipPtr> clips = openMany();
    ClipLoader loader;
    loader.Load(clips);
    loader.Stop();
    for (const AudioClipPtr& clip : clips) EXPECT_EQ(clip->samples(), reference);
  }
  {
    // Left alone, it reads them all; a clip played meanwhile is read once, by whoever comes first.
    std::vector<AudioClipPtr> clips = openMany();
    ClipLoader loader;
    loader.Load(clips);
    EXPECT_EQ(clips.back()->samples(), reference);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto allRead = [&] {
      for (const AudioClipPtr& clip : clips) {
        if (!clip->samplesLoaded()) return false;
      }
      return true;
    };
    while (!allRead() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(allRead());
    for (const AudioClipPtr& clip : clips) EXPECT_EQ(clip->samples(), reference);
  }
  {
    // A loader that goes with clips still unread waits for the one in hand and leaves the rest.
    std::vector<AudioClipPtr> clips = openMany();
    auto loader = std::make_unique<ClipLoader>();
    loader->Load(clips);
    loader.reset();
    for (const AudioClipPtr& clip : clips) EXPECT_EQ(clip->samples(), reference);
  }
}

TEST(ClipLoaderTest, NothingIsReadWhenSoundGoesToTheNullOutput) {
  Audio::UseNullOutput();
  std::string error;
  std::vector<AudioClipPtr> clips{AudioClip::OpenWav(kDir + "tone_22k_mono.wav", error),
                                  AudioClip::OpenWav(kDir + "tone_44k_stereo.wav", error)};
  Audio::Preload(clips);
  Audio::Close();
  for (const AudioClipPtr& clip : clips) EXPECT_FALSE(clip->samplesLoaded());
}

}  // namespace
}  // namespace hush
