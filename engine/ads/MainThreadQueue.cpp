#include "engine/ads/MainThreadQueue.h"

#include <utility>

namespace hush {

void MainThreadQueue::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  // Run outside the lock: a task may post more work (it waits for the next frame).
  for (auto& task : batch) task();
  return batch.size();
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace hush
