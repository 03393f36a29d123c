/*
 * Holds delayed calls in one vector and runs the due ones in scheduling order. Cancelling only
 * marks an entry; Run skips marked entries and erases them after its pass. Callbacks can therefore
 * cancel or schedule calls while Run walks the vector by index.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace hush {

int DelayedCalls::Schedule(Component* owner, std::string name, std::function<void()> fn,
                           float delay, bool realTime) {
  const double now = realTime ? Time::unscaledTimeAsDouble : Time::timeAsDouble;
  // A negative delay counts as zero: at time 10, a delay of 2.5 is due at 12.5 and one of -1 at
  // 10.
  calls_.push_back({.id = nextId_++,
                    .owner = owner,
                    .owned = owner != nullptr,
                    .name = std::move(name),
                    .fn = std::move(fn),
                    .dueAt = now + std::max(delay, 0.0f),
                    .realTime = realTime});
  return calls_.back().id;
}

bool DelayedCalls::OwnedBy(const Call& c, const Component* owner) const {
  return c.owned ? c.owner.Get() == owner : owner == nullptr;
}

void DelayedCalls::Cancel(const Component* owner, const std::string& name) {
  for (auto& c : calls_) {
    if (OwnedBy(c, owner) && (name.empty() || c.name == name)) c.cancelled = true;
  }
}

void DelayedCalls::Cancel(int id) {
  for (auto& c : calls_) {
    if (c.id == id) c.cancelled = true;
  }
}

bool DelayedCalls::Has(const Component* owner, const std::string& name) const {
  for (auto& c : calls_) {
    if (!c.cancelled && OwnedBy(c, owner) && (name.empty() || c.name == name)) return true;
  }
  return false;
}

void DelayedCalls::Run() {
  size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    Call& c = calls_[i];
    if (c.cancelled) continue;
    // The owned flag tells a call whose owner is gone, which is dropped, from an engine-wide one.
    // A merely disabled owner keeps its calls.
    if (c.owned) {
      const Component* owner = c.owner.Get();
      if (!owner || owner->removed_) {
        c.cancelled = true;
        continue;
      }
    }
    if (!Time::HasReached(c.dueAt, c.realTime)) continue;
    // Marked before it runs, so Has no longer reports this call from inside its own callback.
    c.cancelled = true;
    auto fn = std::move(c.fn);  // the call may schedule more: calls_ may grow and move
    if (fn) fn();
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace hush
