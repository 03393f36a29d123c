#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace hush {

/// Plays streamed clips (the music) by decoding each from its file a device buffer at a time and
/// adding it into the device's mix: a music loop costs a decoder and a buffer, not its minutes of
/// samples. Output is interleaved 16-bit stereo at the rate the clips have. The game's thread
/// starts and stops streams; the device's thread calls Mix.
class StreamMixer {
 public:
  StreamMixer();
  ~StreamMixer();
  StreamMixer(const StreamMixer&) = delete;
  StreamMixer& operator=(const StreamMixer&) = delete;

  /// Starts the clip on the voice from its beginning, or, with inStepWith naming a voice that
  /// streams now, at the frame that voice has reached (a layer of the same loop stays locked to
  /// it to the sample). False, with one error line naming the file, when it cannot be opened.
  bool Start(VoiceId voice, const AudioClipPtr& clip, bool loop, float level, float pan, VoiceId inStepWith = 0);
  /// Stops the voice's stream and closes its file.
  void Stop(VoiceId voice);
  /// Whether the voice streams and has not reached its end. A file that went bad while it
  /// played ends its stream, with one error line naming the file.
  bool Playing(VoiceId voice);
  /// Whether the voice has a stream, playing or ended.
  bool Has(VoiceId voice) const;
  void SetLevel(VoiceId voice, float level);
  void SetPan(VoiceId voice, float pan);
  /// Holds every stream where it is, or lets them go on.
  void SetPaused(bool paused);
  /// Frames the voice's stream has played from its clip's beginning (counting every loop), or -1.
  int64_t Position(VoiceId voice) const;

  /// Adds the next frames of every playing stream into out (interleaved stereo), saturating.
  void Mix(int16_t* out, int frames);

 private:
  struct Stream;
  Stream* Find(VoiceId voice) const;
  std::unique_ptr<Stream> Take(VoiceId voice);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Stream>> streams_;
  std::vector<int16_t> scratch_;
  bool paused_ = false;
};

}  // namespace hush
