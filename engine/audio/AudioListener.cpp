#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace hush {

namespace {
// Enabled listeners, oldest first; the last is heard through. A handful at most, so a vector.
std::vector<AudioListener*>& Enabled() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}

void Forget(AudioListener* listener) {
  auto& all = Enabled();
  all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}
}  // namespace

AudioListener::~AudioListener() {
  Forget(this);
}

AudioListener* AudioListener::Current() {
  return Enabled().empty() ? nullptr : Enabled().back();
}

bool AudioListener::CurrentPosition(glm::vec2& out) {
  AudioListener* listener = Current();
  if (!listener) return false;
  out = listener->transform().position2D();
  return true;
}

void AudioListener::OnEnable() {
  Forget(this);
  Enabled().push_back(this);
}

void AudioListener::OnDisable() {
  Forget(this);
}

}  // namespace hush
