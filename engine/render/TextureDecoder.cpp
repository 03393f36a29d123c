#include "engine/render/TextureDecoder.h"

namespace hush {

TextureDecoder& TextureDecoder::Get() {
  static TextureDecoder decoder;
  return decoder;
}

void TextureDecoder::Start() {
#ifdef __EMSCRIPTEN__
  // The browser build runs without threads: textures decode where they are first drawn.
#else
  std::lock_guard lock(mutex_);
  if (worker_.joinable()) return;
  worker_ = std::jthread([this](std::stop_token stop) {
    for (;;) {
      TextureRef next;
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
        next = std::move(queue_.front());
        queue_.pop_front();
      }
      next->surface();
      // Textures go on the thread that made them (a texture drawn already holds a graphics-card
      // copy that only that thread may free): the worker never lets go of the last reference.
      std::lock_guard lock(mutex_);
      decoded_.push_back(std::move(next));
    }
  });
#endif
}

void TextureDecoder::Stop() {
  std::jthread worker;
  {
    std::lock_guard lock(mutex_);
    worker = std::move(worker_);
    queue_.clear();
  }
  if (worker.joinable()) {
    worker.request_stop();
    worker.join();
  }
  std::lock_guard lock(mutex_);
  decoded_.clear();
}

bool TextureDecoder::Running() {
  std::lock_guard lock(mutex_);
  return worker_.joinable();
}

void TextureDecoder::Enqueue(TextureRef texture) {
  std::vector<TextureRef> release;
  {
    std::lock_guard lock(mutex_);
    release.swap(decoded_);
    if (!worker_.joinable() || !texture || texture->isDecoded()) return;
    queue_.push_back(std::move(texture));
  }
  wake_.notify_one();
}

}  // namespace hush
