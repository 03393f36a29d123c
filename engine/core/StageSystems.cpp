#include "engine/core/StageSystems.h"

#include <algorithm>
#include <utility>

namespace hush {
namespace {
// Room for every stage's systems up front, so running a frame allocates nothing.
constexpr size_t kSnapshotCapacity = 64;
}  // namespace

StageSystems::StageSystems() {
  snapshot_.reserve(kSnapshotCapacity);
}

int StageSystems::Add(FrameStage stage, std::function<void()> fn, int order, bool runWhilePaused) {
  int id = nextId_++;
  System s{id, stage, order, runWhilePaused, std::move(fn)};
  // Stable insert: same stage and order keep the order they were added in.
  auto it =
      std::upper_bound(systems_.begin(), systems_.end(), s, [](const System& a, const System& b) {
        if (a.stage != b.stage) return a.stage < b.stage;
        return a.order < b.order;
      });
  systems_.insert(it, std::move(s));
  return id;
}

void StageSystems::Remove(int id) {
  for (auto& s : systems_) {
    if (s.id == id) s.fn = nullptr;  // cleared, not erased: a stage may be running
  }
}

void StageSystems::Run(FrameStage stage, bool paused) {
  // A system may add or remove systems while it runs (a service made on first use registers
  // itself), so the stage runs the systems it had when it began, each exactly once.
  snapshot_.clear();
  for (const System& s : systems_) {
    if (s.stage == stage && s.fn && (!paused || s.runWhilePaused)) snapshot_.push_back(s.id);
  }
  for (size_t k = 0; k < snapshot_.size(); ++k) {
    int id = snapshot_[k];
    for (const System& s : systems_) {
      if (s.id != id) continue;
      if (s.fn) {
        auto fn = s.fn;
        fn();
      }
      break;
    }
  }
}

void StageSystems::Compact() {
  std::erase_if(systems_, [](const System& s) { return !s.fn; });
}

}  // namespace hush
