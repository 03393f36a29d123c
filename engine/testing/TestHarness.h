#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace hush {

/// Options of a headless test run.
struct HarnessOptions {
  uint64_t seed = 1;
  float fixedDelta = 1.0f / 60.0f;
  /// Local-clock ticks the fake clock starts at (default: 2026-01-01 12:00).
  int64_t clockStartTicks = 639'028'656'000'000'000;
  /// Whether the fake clock advances with the frames (real seconds).
  bool clockFollowsFrames = true;
  int screenWidth = 1920;
  int screenHeight = 1080;
};

/// A fresh engine stepped with a fixed delta, with a seeded random source, a fake local clock,
/// log capture and a throw-away settings directory. Every game test runs on it.
class TestHarness {
 public:
  explicit TestHarness(HarnessOptions options = {});
  ~TestHarness();
  TestHarness(const TestHarness&) = delete;
  TestHarness& operator=(const TestHarness&) = delete;

  /// The engine under test.
  Engine& engine() { return *engine_; }
  /// Every log line since the harness started.
  LogCapture& log() { return log_; }
  /// The throw-away settings directory (removed with the harness).
  const std::filesystem::path& settingsDir() const { return settingsDir_; }

  /// Steps frames with the fixed delta.
  void Step(int frames = 1);
  /// Steps until that many real seconds have passed (rounded up to whole frames).
  void StepSeconds(float seconds);
  /// Steps until the predicate holds; false when maxFrames pass first.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 6000);

  /// Primary pointer goes down at a screen position (pixels), delivered on the next Step.
  void PointerDown(glm::vec2 screen);
  /// Primary pointer moves to a screen position.
  void PointerMove(glm::vec2 screen);
  /// Primary pointer goes up.
  void PointerUp(glm::vec2 screen);
  /// Down, one frame, up, one frame.
  void Tap(glm::vec2 screen);
  /// Down, moves in steps (one frame each), up.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10);
  /// A key goes down (delivered on the next Step).
  void KeyDown(int keyCode);
  /// A key goes up.
  void KeyUp(int keyCode);
  /// A game-controller button goes down or up (delivered on the next Step).
  void GamepadButtonEvent(int padId, GamepadButton button, bool down);
  /// A game-controller axis moves (delivered on the next Step).
  void GamepadAxisEvent(int padId, GamepadAxis axis, float value);

  /// The fake local clock, in ticks.
  int64_t clockTicks() const { return clockTicks_; }
  /// Sets the fake local clock.
  void SetClock(int64_t ticks) { clockTicks_ = ticks; }
  /// Moves the fake local clock forward.
  void AdvanceClock(int64_t ticks) { clockTicks_ += ticks; }

  /// Simulates a restart of the app on the same device: every object goes, the settings are
  /// saved and reopened from disk, and a fresh engine starts.
  void Restart();
  /// Simulates the app killed at the end of the last frame and started again: the files of
  /// the settings directory stay as they were on disk at that moment, whatever the objects or
  /// the store would have saved on their way out, and a fresh engine starts.
  void Kill();

 private:
  struct PendingInput {
    bool pointer;
    int type;
    glm::vec2 position;
    int key;
    bool down;
  };
  void Begin();
  HarnessOptions options_;
  LogCapture log_;
  std::filesystem::path settingsDir_;
  std::unique_ptr<Engine> engine_;
  std::vector<PendingInput> pending_;
  std::vector<std::function<void()>> pendingCalls_;  // input kinds without a slot above
  int64_t clockTicks_;
};

}  // namespace hush
