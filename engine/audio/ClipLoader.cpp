#include "engine/audio/ClipLoader.h"

namespace hush {

void ClipLoader::Load(std::vector<AudioClipPtr> clips) {
#ifdef __EMSCRIPTEN__
  // The browser build runs without threads: each clip is read the first time it plays.
  clips.clear();
#endif
  if (clips.empty()) return;
  std::lock_guard lock(mutex_);
  threads_.emplace_back([clips = std::move(clips)](std::stop_token stop) {
    for (const AudioClipPtr& clip : clips) {
      if (stop.stop_requested()) return;
      if (clip) clip->samples();
    }
  });
}

void ClipLoader::Stop() {
  std::vector<std::jthread> threads;
  {
    // Held only for the swap, so joining never blocks a Load.
    std::lock_guard lock(mutex_);
    threads.swap(threads_);
  }
  for (std::jthread& t : threads) t.request_stop();
  threads.clear();  // joins
}

}  // namespace hush
