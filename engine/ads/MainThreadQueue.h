#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace hush {

/// Hands work from any thread to the frame loop. Producers Post from wherever their events
/// arrive; the main thread Drains once per frame and runs the tasks in the order they were
/// posted. Game state is only ever touched by the drained tasks, on the main thread.
class MainThreadQueue {
 public:
  /// Queues a task; safe from any thread.
  void Post(std::function<void()> task);
  /// Runs, on the calling (main) thread, every task posted before the call, in posting order.
  /// Tasks posted while draining wait for the next Drain. Returns how many ran.
  size_t Drain();
  /// Number of tasks waiting.
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace hush
