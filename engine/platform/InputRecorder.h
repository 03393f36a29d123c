#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace hush {

/// Writes a session down as it is played, as an input script (format in InputScript.h) that
/// replays it: every input event the platform feeds in, each frame's length and the screen
/// size, and the game's pauses. Lines are flushed at the end of every frame, so a game that
/// dies leaves a recording that replays up to its last whole frame.
class InputRecorder {
 public:
  InputRecorder() = default;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder();

  /// Starts a recording at path with header lines (each written as "# LINE" after the
  /// recording's first line); false with one error line when the file cannot be written.
  bool Open(const std::string& path, const std::vector<std::string>& header);
  /// Whether a recording is being written.
  bool IsOpen() const { return file_ != nullptr; }
  /// The file being written.
  const std::string& Path() const { return path_; }
  /// A new frame: input fed from here until EndInput belongs to it.
  void BeginFrame(int64_t frame);
  /// The frame's input is all in: it is stepped for seconds on a screen of screen pixels.
  /// Input fed from here on (during the frame's step) is the game's own, not the player's.
  void EndInput(float seconds, glm::ivec2 screen);
  /// The game paused (background) or resumed.
  void Pause(bool paused);
  /// Flushes the frame's lines to the file.
  void EndFrame();
  /// Ends the recording after the last frame begun; false when writing it failed.
  bool Close();

 private:
  void Line(const std::string& text);
  std::FILE* file_ = nullptr;
  std::string path_;
  int64_t frame_ = 0;
  glm::ivec2 screen_{0, 0};
  bool listening_ = false;
  bool failed_ = false;
};

}  // namespace hush
