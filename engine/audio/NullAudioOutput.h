#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace hush {

/// One start of a clip, as the null output recorded it.
struct PlayRecord {
  VoiceId voice = 0;
  std::string clip;  // the clip's name
  bool loop = false;
  float volume = 0.0f;  // effective level when it started (0 when its group was silent)
  float pan = 0.0f;     // stereo position when it started
  int64_t frame = 0;    // Time::frameCount when it started
};

/// An output with no device: it keeps, per voice, what would be sounding and for how long, and
/// a history of the latest starts. Headless runs use it; tests read it.
class NullAudioOutput final : public AudioOutput {
 public:
  /// Starts the history keeps at least: a headless session plays for hours, so older starts
  /// are dropped (in chunks of this many, so a start costs no more than a copy now and then).
  static constexpr size_t kHistoryKept = 1024;

  /// What one voice is doing.
  struct Voice {
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;
    std::shared_ptr<AudioMixerGroup> group;
    double startedAt = 0.0;  // Time::unscaledTimeAsDouble at the start
    bool stopped = true;
    float effectiveVolume = 0.0f;
    float pan = 0.0f;
  };

  const char* Name() const override { return "null"; }
  void Play(VoiceId voice, const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPan(VoiceId voice, float pan) override;
  void RefreshVolumes() override;
  void Release(VoiceId voice) override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool ReadsSamples() const override { return false; }

  /// Whether the output is held by SetPaused.
  bool Paused() const { return paused_; }
  /// The starts since the output was made (or since ClearHistory), in order: all of them up to
  /// kHistoryKept, beyond that at least the latest kHistoryKept.
  const std::vector<PlayRecord>& History() const { return history_; }
  /// Forgets the history.
  void ClearHistory() { history_.clear(); }
  /// The state of a voice, or null when it never played.
  const Voice* Find(VoiceId voice) const;
  /// Name of the clip the voice sounds now; empty when silent.
  std::string Sounding(VoiceId voice) const;
  /// Seconds since the voice's clip started (0 when it never played).
  double Position(VoiceId voice) const;

 private:
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<PlayRecord> history_;
  bool paused_ = false;
};

}  // namespace hush
