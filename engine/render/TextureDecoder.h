#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace hush {

/// Decodes textures on a thread of its own while a window shows the game, so art is in memory
/// before it first shows (a panel opened for the first time does not stop the frame for its
/// images). A texture drawn before its turn is decoded by whoever draws it; the other waits.
class TextureDecoder {
 public:
  /// The process's decoder.
  static TextureDecoder& Get();
  ~TextureDecoder() { Stop(); }

  /// Starts the thread, if it is not running.
  void Start();
  /// Stops after the texture in hand and waits; what is still queued stays for first use.
  void Stop();
  /// Whether the thread runs.
  bool Running();
  /// Queues a texture (nothing happens unless the thread runs). Call from the thread that
  /// draws: textures the worker is done with are let go here.
  void Enqueue(TextureRef texture);

 private:
  TextureDecoder() = default;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<TextureRef> queue_;
  std::vector<TextureRef> decoded_;  // done, held until the drawing thread lets them go
  std::jthread worker_;
};

}  // namespace hush
