// Measures the game's shipped sound mix and checks the promises it keeps on phone speakers.
//   hush_audio_check --table assets/data/audio_table.json --assets <build>/assets
// Prints, for every clip of the audio table, its length, loudness, loudness through a small
// speaker and share of energy above 300 Hz; then every broken rule, one line each. Exit code 1
// when a rule is broken, 2 when the table or a clip cannot be read.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "tools/audiocheck/ClipFigures.h"

namespace {

// The mix, loudest first: the end of a level, then the interface, then a character's steps.
// Each tier's loudest clip stays this many dB under the next tier's quietest.
const std::vector<std::string> kEndTier = {"Victory", "Lose"};
const std::vector<std::string> kInterfaceTier = {"Click", "CollectCoin", "CollectDiamond", "CompleteTask"};
const std::vector<std::string> kStepTier = {"CharacterFootStep"};
constexpr double kInterfaceUnderEndDb = 1.0;
constexpr double kStepsUnderInterfaceDb = 6.0;
// Nothing sounds louder than the victory fanfare (a little measuring slack).
constexpr double kFanfareSlackDb = 0.5;
// Keys that must carry on a phone speaker: most of their energy in 300 Hz - 2 kHz.
const std::vector<std::string> kPhoneKeys = {"CharacterFootStep", "CloseCabinet", "OpenCabinet", "DoorOpen", "DoorClose",
                                             "Click"};
constexpr double kMaxPhoneLossDb = 4.0;
// The click is the game's most frequent sound: a bright tick reads on any speaker, a dull one not.
const std::vector<std::string> kBrightKeys = {"Click"};
constexpr double kMinBrightShare = 0.3;
// Loops were dark (5 to 8% of their energy above 1 kHz); bells and hats keep them bright.
constexpr double kMinLoopBrightShare = 0.1;
constexpr double kMinLoopSeconds = 60.0;
constexpr double kMaxLoopSeconds = 90.0;
constexpr double kMaxSeamRatio = 1.0;

struct Clip {
  std::string key;
  std::string file;
  bool music = false;
  audiocheck::ClipFigures figures;
};

std::vector<std::string> broken;

void Break(const std::string& line) { broken.push_back(line); }

// Loudest and quietest clip loudness of a set of keys.
bool Range(const std::vector<Clip>& clips, const std::vector<std::string>& keys, double& lo, double& hi) {
  lo = 1e9, hi = -1e9;
  for (const Clip& c : clips) {
    if (c.music || std::find(keys.begin(), keys.end(), c.key) == keys.end()) continue;
    lo = std::min(lo, c.figures.loudnessDb);
    hi = std::max(hi, c.figures.loudnessDb);
  }
  return lo <= hi;
}

void CheckTierUnder(const std::vector<Clip>& clips, const std::vector<std::string>& lower, const char* lowerName,
                    const std::vector<std::string>& upper, const char* upperName, double gapDb) {
  double lowLo, lowHi, upLo, upHi;
  if (!Range(clips, lower, lowLo, lowHi) || !Range(clips, upper, upLo, upHi)) {
    Break(std::string("the table lacks the keys of ") + lowerName + " or " + upperName);
    return;
  }
  if (lowHi > upLo - gapDb) {
    char line[256];
    std::snprintf(line, sizeof line, "%s reach %.1f dB, expected at least %.1f dB under %s (quietest %.1f dB)",
                  lowerName, lowHi, gapDb, upperName, upLo);
    Break(line);
  }
}

bool ReadTable(const std::string& path, const std::string& assets, std::vector<Clip>& clips) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json table = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || table.is_discarded() || !table.is_object()) {
    std::fprintf(stderr, "hush_audio_check: %s: not a readable JSON table\n", path.c_str());
    return false;
  }
  for (const char* section : {"musicTracksSerializers", "soundTracksSerializers"}) {
    const auto it = table.find(section);
    if (it == table.end() || !it->is_array()) {
      std::fprintf(stderr, "hush_audio_check: %s: field %s: expected an array\n", path.c_str(), section);
      return false;
    }
    for (const auto& row : *it) {
      const std::string key = row.value("key", "");
      for (const auto& file : row.value("listAudio", nlohmann::json::array())) {
        if (!file.is_string()) continue;
        std::string error;
        const auto clip = hush::AudioClip::Load(assets + "/" + file.get<std::string>(), error);
        if (!clip || clip->sampleRate() != sfx::kSampleRate) {
          std::fprintf(stderr, "hush_audio_check: %s: %s\n", file.get<std::string>().c_str(),
                       clip ? "expected a clip at the synthesiser's rate" : error.c_str());
          return false;
        }
        // A stereo loop is measured as a phone's one speaker plays it: the two ears averaged.
        const auto& raw = clip->samples();
        const size_t channels = static_cast<size_t>(clip->channels());
        sfx::Buffer samples(raw.size() / channels);
        for (size_t i = 0; i < samples.size(); ++i) {
          float sum = 0.0f;
          for (size_t c = 0; c < channels; ++c) sum += static_cast<float>(raw[i * channels + c]);
          samples[i] = sum / (32768.0f * static_cast<float>(channels));
        }
        clips.push_back({key, file.get<std::string>(), section[0] == 'm', audiocheck::Measure(samples)});
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string tablePath, assets;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--table") tablePath = argv[i + 1];
    if (arg == "--assets") assets = argv[i + 1];
  }
  if (tablePath.empty() || assets.empty()) {
    std::fputs("usage: hush_audio_check --table audio_table.json --assets DIR\n", stderr);
    return 2;
  }
  std::vector<Clip> clips;
  if (!ReadTable(tablePath, assets, clips)) return 2;

  std::printf("%-24s %-32s %8s %10s %10s %8s %8s %8s %8s\n", "key", "clip", "seconds", "loudness", "on phone",
              "loss", ">300 Hz", ">1 kHz", ">2 kHz");
  for (const Clip& c : clips) {
    const auto& f = c.figures;
    std::printf("%-24s %-32s %8.2f %7.1f dB %7.1f dB %5.1f dB %7.0f%% %7.0f%% %7.0f%%\n", c.key.c_str(),
                c.file.c_str(), f.seconds, f.loudnessDb, f.phoneLoudnessDb, f.PhoneLossDb(), f.shareAbove300Hz * 100.0,
                f.shareAbove1kHz * 100.0, f.shareAbove2kHz * 100.0);
  }

  CheckTierUnder(clips, kInterfaceTier, "interface sounds", kEndTier, "the end-of-level sounds", kInterfaceUnderEndDb);
  CheckTierUnder(clips, kStepTier, "footsteps", kInterfaceTier, "the interface sounds", kStepsUnderInterfaceDb);
  double fanfare = 1e9, fanfareHi = -1e9;
  if (!Range(clips, {"Victory"}, fanfare, fanfareHi)) Break("the table has no \"Victory\"");
  for (const Clip& c : clips) {
    const auto& f = c.figures;
    char line[320];
    if (c.music) {
      if (f.seconds < kMinLoopSeconds || f.seconds > kMaxLoopSeconds) {
        std::snprintf(line, sizeof line, "%s (%s): %.1f s long, expected %.0f to %.0f s", c.key.c_str(), c.file.c_str(),
                      f.seconds, kMinLoopSeconds, kMaxLoopSeconds);
        Break(line);
      }
      if (f.shareAbove1kHz < kMinLoopBrightShare) {
        std::snprintf(line, sizeof line, "%s (%s): %.0f%% of its energy above 1 kHz, expected at least %.0f%%",
                      c.key.c_str(), c.file.c_str(), f.shareAbove1kHz * 100.0, kMinLoopBrightShare * 100.0);
        Break(line);
      }
      if (f.seamRatio > kMaxSeamRatio) {
        std::snprintf(line, sizeof line, "%s (%s): jumps where it wraps around (%.1f times an ordinary step)",
                      c.key.c_str(), c.file.c_str(), f.seamRatio);
        Break(line);
      }
      continue;
    }
    if (c.key != "Victory" && f.loudnessDb > fanfare + kFanfareSlackDb) {
      std::snprintf(line, sizeof line, "%s (%s): %.1f dB, louder than the victory fanfare (%.1f dB)", c.key.c_str(),
                    c.file.c_str(), f.loudnessDb, fanfare);
      Break(line);
    }
    if (std::find(kPhoneKeys.begin(), kPhoneKeys.end(), c.key) != kPhoneKeys.end() && f.PhoneLossDb() > kMaxPhoneLossDb) {
      std::snprintf(line, sizeof line, "%s (%s): loses %.1f dB on a phone speaker, expected at most %.1f dB",
                    c.key.c_str(), c.file.c_str(), f.PhoneLossDb(), kMaxPhoneLossDb);
      Break(line);
    }
    if (std::find(kBrightKeys.begin(), kBrightKeys.end(), c.key) != kBrightKeys.end() &&
        f.shareAbove2kHz < kMinBrightShare) {
      std::snprintf(line, sizeof line, "%s (%s): %.0f%% of its energy above 2 kHz, expected at least %.0f%%",
                    c.key.c_str(), c.file.c_str(), f.shareAbove2kHz * 100.0, kMinBrightShare * 100.0);
      Break(line);
    }
  }
  for (const std::string& line : broken) std::printf("broken: %s\n", line.c_str());
  std::printf("%zu clips measured, %zu rules broken\n", clips.size(), broken.size());
  return broken.empty() ? 0 : 1;
}
