#pragma once
#include <functional>
#include <vector>

#include "engine/core/FrameStage.h"

namespace hush {

/// The system functions the frame loop runs at each stage, by stage and then by order; equal
/// orders run in the order they were added.
class StageSystems {
 public:
  StageSystems();
  /// Adds a system; returns its id.
  int Add(FrameStage stage, std::function<void()> fn, int order, bool runWhilePaused);
  /// Removes a system by id (safe while a stage runs: it is skipped from then on).
  void Remove(int id);
  /// Runs the stage's systems, only those marked runWhilePaused when paused. Systems added or
  /// removed meanwhile do not change which run: each system the stage had when it began runs
  /// once, unless removed first.
  void Run(FrameStage stage, bool paused);
  /// Forgets removed systems (between frames).
  void Compact();
  /// Removes every system.
  void Clear() { systems_.clear(); }

 private:
  struct System {
    int id;
    FrameStage stage;
    int order;
    bool runWhilePaused;
    std::function<void()> fn;
  };

  std::vector<System> systems_;
  std::vector<int> snapshot_;
  int nextId_ = 1;
};

}  // namespace hush
