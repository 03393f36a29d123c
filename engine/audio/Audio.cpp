/*
 * Keeps the one sound output and the one clip loader of the process and forwards calls to them.
 * Open puts a device in the slot or falls back to a null output, and Close stops the loader before
 * it does the same. A reference from Output holds until the next replacement, so callers should
 * fetch it anew.
 */
#include "engine/audio/Audio.h"

#include <string>

#include "engine/audio/ClipLoader.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Log.h"

namespace hush {

namespace {
std::unique_ptr<AudioOutput>& Current() {
  static std::unique_ptr<AudioOutput> output = std::make_unique<NullAudioOutput>();
  return output;
}

ClipLoader& Loader() {
  static ClipLoader loader;
  return loader;
}
}  // namespace

AudioOutput& Audio::Output() { return *Current(); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
  // The old output goes first, so a device is closed before another one opens.
  Current().reset();
  Current() = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

NullAudioOutput& Audio::UseNullOutput() {
  auto null = std::make_unique<NullAudioOutput>();
  // Taken before the move, which hands over ownership but leaves the object at its address.
  NullAudioOutput& ref = *null;
  SetOutput(std::move(null));
  return ref;
}

bool Audio::Open(bool useDevice) {
  if (!useDevice) {
    UseNullOutput();
    Log::Info("Audio: headless run, sounds are tracked but not heard");
    return false;
  }
  // The slot is empty from here until a branch below fills it, so nothing in between may call
  // Output.
  Current().reset();
  std::string error;
  auto device = SdlAudioOutput::Open(error);
  if (!device) {
    UseNullOutput();
    Log::Info("Audio: no sound device (" + error + "), sounds are tracked but not heard");
    return false;
  }
  Current() = std::move(device);
  return true;
}

void Audio::Close() {
  Loader().Stop();
  UseNullOutput();
}

void Audio::Preload(std::vector<AudioClipPtr> clips) {
  if (Output().ReadsSamples()) Loader().Load(std::move(clips));
}

void Audio::SetPaused(bool paused) { Output().SetPaused(paused); }

VoiceId Audio::NewVoice() {
  static VoiceId next = 0;
  // Counting starts at 1, so the first source does not get id 0.
  return ++next;
}

}  // namespace hush
