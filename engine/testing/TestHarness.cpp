/*
 * Runs an engine without a display, frame by frame, under a test's control. Input calls only queue
 * events; Step hands the queue to Input at the start of the next frame, runs the engine with the
 * fixed delta and then moves the fake clock. Begin ties the process-wide state (random source,
 * input, screen size, clock source, settings) to this harness, and the constructor, Restart and
 * Kill all end in it. Because that state is global, only one harness can be in use at a time.
 */
#include "engine/testing/TestHarness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Random.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Settings.h"

namespace hush {
namespace {
std::filesystem::path MakeTempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("hush-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // The process id keeps parallel test processes apart and the counter keeps harnesses of one
  // process apart, but an earlier process may have had the same id and left files here.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base;
}
}  // namespace

TestHarness::TestHarness(HarnessOptions options)
    : options_(options), settingsDir_(MakeTempDir()), clockTicks_(options.clockStartTicks) {
  // No test needs a display or a sound card, whatever the machine has: SDL's dummy drivers
  // (unless a run asks for others by name). CTest cannot hand a test two variables through
  // test discovery, so the harness makes sure of them itself.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Nor the machine's language: a game started in a test speaks English unless it is told.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LANG");
  Begin();
}

void TestHarness::Begin() {
  engine_ = std::make_unique<Engine>();
  Random::InitState(options_.seed);
  Input::Reset();
  Screen::width = options_.screenWidth;
  Screen::height = options_.screenHeight;
  // The source captures this harness, so the destructor has to unset it before clockTicks_ goes.
  LocalClock::SetSource([this] { return clockTicks_; });
  Settings::Open(settingsDir_);
}

// The engine goes first, while the settings and the clock its objects may still use are in place.
// The error_code overload keeps a failed removal from throwing out of the destructor.
TestHarness::~TestHarness() {
  engine_.reset();
  Settings::Close();
  LocalClock::SetSource(nullptr);
  Input::Reset();
  std::error_code ec;
  std::filesystem::remove_all(settingsDir_, ec);
}

void TestHarness::Restart() {
  // The quit notice comes while the settings are still open, so what objects save in answer to it
  // reaches the disk. The fake clock and queued input carry over; the random source starts again
  // from the seed.
  engine_->NotifyApplicationQuit();
  engine_.reset();
  Settings::Close();
  Begin();
}

void TestHarness::Kill() {
  // What is on disk now is all a killed process leaves behind.
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(settingsDir_)) {
    if (!entry.is_regular_file()) continue;
    std::string bytes;
    if (ReadWholeFile(entry.path(), bytes) == 0) files[entry.path()] = std::move(bytes);
  }
  // Destroying the engine and closing the store may write files, so the directory is emptied
  // afterwards and filled again from the copies taken above.
  engine_.reset();
  Settings::Close();
  std::filesystem::remove_all(settingsDir_);
  std::filesystem::create_directories(settingsDir_);
  for (const auto& [path, bytes] : files) std::ofstream(path, std::ios::binary) << bytes;
  Begin();
}

void TestHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Input::BeginFrame();
    for (auto& p : pending_) {
      if (p.pointer) Input::PushPointer(static_cast<PointerEventType>(p.type), 0, p.position);
      else Input::PushKey(p.key, p.down);
    }
    pending_.clear();
    // These run after all queued pointer and key events, so the order between the two queues is
    // not kept within a frame.
    for (auto& call : pendingCalls_) call();
    pendingCalls_.clear();
    engine_->Step(options_.fixedDelta);
    if (options_.clockFollowsFrames) {
      clockTicks_ += static_cast<int64_t>(std::llround(options_.fixedDelta * LocalClock::kTicksPerSecond));
    }
  }
}

void TestHarness::StepSeconds(float seconds) {
  // Float division can land just above a whole number, and ceil would then add a frame; the small
  // allowance prevents that. At 60 frames a second, 0.5 s gives 30 frames and 0.51 s gives 31.
  Step(static_cast<int>(std::ceil(seconds / options_.fixedDelta - 1e-4)));
}

bool TestHarness::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before stepping, so a condition that already holds costs no frame; the test after the
    // loop counts the last frame too.
    if (predicate()) return true;
    Step();
  }
  return predicate();
}

void TestHarness::PointerDown(glm::vec2 s) { pending_.push_back({true, static_cast<int>(PointerEventType::Down), s, 0, false}); }
void TestHarness::PointerMove(glm::vec2 s) { pending_.push_back({true, static_cast<int>(PointerEventType::Move), s, 0, false}); }
void TestHarness::PointerUp(glm::vec2 s) { pending_.push_back({true, static_cast<int>(PointerEventType::Up), s, 0, false}); }
void TestHarness::KeyDown(int k) { pending_.push_back({false, 0, {}, k, true}); }
void TestHarness::KeyUp(int k) { pending_.push_back({false, 0, {}, k, false}); }
void TestHarness::GamepadButtonEvent(int pad, GamepadButton b, bool down) {
  pendingCalls_.push_back([=] { Input::PushGamepadButton(pad, b, down); });
}
void TestHarness::GamepadAxisEvent(int pad, GamepadAxis a, float value) {
  pendingCalls_.push_back([=] { Input::PushGamepadAxis(pad, a, value); });
}

void TestHarness::Tap(glm::vec2 s) {
  PointerDown(s);
  Step();
  PointerUp(s);
  Step();
}

void TestHarness::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  PointerDown(from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // With 10 steps from x 0 to x 100 the moves land on 10, 20 and so on to 100, so the pointer is
    // already at the target when it is released.
    PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
    Step();
  }
  PointerUp(to);
  Step();
}

}  // namespace hush
