#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"

namespace hush {

/// The process-wide sound output. Until Open succeeds with a device, sound goes to a null
/// output, so nothing that plays a sound needs to know whether there is a sound card.
class Audio {
 public:
  /// The current output; never absent.
  static AudioOutput& Output();
  /// Opens the sound card (useDevice) or the null output. Without a device (a headless run,
  /// or none available) it falls back to the null output and writes one info line. Returns
  /// whether sound reaches a device.
  static bool Open(bool useDevice);
  /// Closes the device; sound goes to a fresh null output. Clips still being read stop after
  /// the one in hand.
  static void Close();
  /// Reads the samples of these clips on a loader thread when the output plays sound, so they
  /// are in memory before they are first played; the null output never needs them, and then
  /// nothing is read.
  static void Preload(std::vector<AudioClipPtr> clips);
  /// Replaces the output with a fresh null one and returns it (tests read what it recorded).
  static NullAudioOutput& UseNullOutput();
  /// Replaces the output.
  static void SetOutput(std::unique_ptr<AudioOutput> output);
  /// Holds all sound while the app is in the background; false lets it go on.
  static void SetPaused(bool paused);
  /// A fresh voice id for a new source.
  static VoiceId NewVoice();
};

}  // namespace hush
