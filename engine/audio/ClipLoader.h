#pragma once
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hush {

/// Reads the samples of clips on threads of its own, so the first time a sound plays it is
/// already in memory and nothing on the frame loop waits for the disk. A clip that something
/// plays before its turn comes is read there and then (the loader then skips it; if both ask at
/// once, one waits for the other).
class ClipLoader {
 public:
  ClipLoader() = default;
  ClipLoader(const ClipLoader&) = delete;
  ClipLoader& operator=(const ClipLoader&) = delete;
  /// Stops and waits.
  ~ClipLoader() { Stop(); }

  /// Starts reading the samples of these clips, in this order.
  void Load(std::vector<AudioClipPtr> clips);
  /// Stops after the clips being read now and waits for them; the rest stay unread until played.
  void Stop();

 private:
  std::mutex mutex_;
  std::vector<std::jthread> threads_;
};

}  // namespace hush
