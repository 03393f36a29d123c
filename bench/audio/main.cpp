// The game's sound as a player's machine holds it: SDL's dummy driver stands in for a sound
// card (it pulls buffers as one would), the shipped audio table is loaded, every effect is read
// ahead, and the menu's loop, then a level's loop with its chase layer, play for two seconds of
// device buffers each. The figure is the process's peak resident memory: the music streams from
// its files, so it costs decoders and buffers, not minutes of decoded samples a loop.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "game/services/AudioTable.h"

namespace {

// VmHWM of this process, in MB of 10^6 bytes.
double PeakMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) * 1024.0 / 1e6;
  }
  return -1.0;
}

hush::VoiceRequest Loop(const hush::AudioClipPtr& clip, float volume = 1.0f, hush::VoiceId inStepWith = 0) {
  hush::VoiceRequest request;
  request.clip = clip;
  request.loop = true;
  request.volume = volume;
  request.inStepWith = inStepWith;
  return request;
}

bool AllEffectsRead(const AudioTable& table) {
  for (const KeyTrack& row : table.soundTracksSerializers) {
    for (const auto& clip : row.track.listAudio) {
      if (!clip->samplesLoaded()) return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  using namespace hush;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!Audio::Open(true)) {
    std::fprintf(stderr, "bench_audio: no sound device, not even SDL's dummy one\n");
    return 1;
  }
  AudioTable table;
  if (!AudioTable::Load("data/audio_table.json", table) || table.musicTracksSerializers.size() < 9) {
    std::fprintf(stderr, "bench_audio: the shipped audio table did not load\n");
    return 1;
  }
  for (int waited = 0; !AllEffectsRead(table) && waited < 600; ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const double effectsMb = PeakMb();

  AudioOutput& out = Audio::Output();
  const VoiceId music = Audio::NewVoice(), chase = Audio::NewVoice();
  out.Play(music, Loop(table.musicTracksSerializers[0].track.listAudio.front()));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  // Row 1 is the first level loop; its chase layer is the row named after it.
  const KeyTrack& level = table.musicTracksSerializers[1];
  out.Play(music, Loop(level.track.listAudio.front()));
  for (const KeyTrack& row : table.musicTracksSerializers) {
    if (row.key == level.key + "Chase")
      out.Play(chase, Loop(row.track.listAudio.front(), 0.5f, music));
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const bool playing = out.IsPlaying(music) && out.IsPlaying(chase);
  const double peakMb = PeakMb();
  Audio::Close();
  if (!playing) {
    std::fprintf(stderr, "bench_audio: the music stopped\n");
    return 1;
  }
  std::printf("effects read ahead: %.1f MB resident\n", effectsMb);
  std::printf("figure audio_device_peak_mb %.1f MB goal <= 64\n", peakMb);
  return 0;
}
