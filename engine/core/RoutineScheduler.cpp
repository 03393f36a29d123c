/*
 * Owns the scheduled coroutines and steps them once per Run. Schedule adds an entry and resumes it
 * to its first wait; Run then checks each entry's owner and wait, and Resume frees a finished
 * coroutine and wakes a parent awaiting it. A finished or stopped entry only loses its handle at
 * first, and Run erases it after its loop, so the list does not shrink while routines start or
 * stop one another.
 */
#include "engine/core/RoutineScheduler.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hush {

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (owner && (!owner->gameObject()->activeInHierarchy() || owner->removed_)) {
    Log::Error("Routine not started: object " + owner->gameObject()->name + " is inactive");
    // The parameter still owns the coroutine here, so its destructor frees the refused routine.
    return {};
  }
  return RoutineHandle(Schedule(owner, routine.Release()));
}

std::shared_ptr<RoutineState> RoutineScheduler::Schedule(Component* owner, Routine::Handle handle) {
  if (!handle) return nullptr;
  auto entry = std::make_unique<Entry>();
  entry->handle = handle;
  entry->owner = owner;
  entry->owned = owner != nullptr;
  entry->state = handle.promise().state;
  entry->state->id = nextId_++;
  // Must be set before Resume: a co_await on another routine in the first step reads it to give
  // the child the same owner.
  handle.promise().owner = owner;
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  Resume(e);  // runs at once up to its first wait
  return e.state;
}

void RoutineScheduler::Resume(Entry& e) {
  // While this is set, StopEntry will not destroy the coroutine and ResumeParentOf will not resume
  // it, since either is undefined behaviour on one that is executing.
  e.running = true;
  e.handle.resume();
  e.running = false;
  if (e.handle.done()) {
    e.state->done = true;
    e.handle.destroy();
    e.handle = nullptr;
    // A parent awaiting this routine goes on in the same frame, as after a function call.
    if (e.state->awaited) ResumeParentOf(e.state);
  } else if (e.state->stopped) {
    e.handle.destroy();
    e.handle = nullptr;
  }
}

// Finds the entry whose wait names this child. If that parent finishes too, its own Resume comes
// back here, so a chain of A awaiting B awaiting C can unwind in one frame.
void RoutineScheduler::ResumeParentOf(const std::shared_ptr<RoutineState>& child) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& p = *entries_[i];
    if (!p.handle || p.running || p.state->stopped) continue;
    const RoutineWait& w = p.handle.promise().wait;
    if (w.kind == RoutineWait::Kind::Child && w.child == child) {
      Resume(p);
      return;
    }
  }
}

void RoutineScheduler::StopEntry(Entry& e) {
  if (e.state->stopped || e.state->done) return;
  e.state->stopped = true;
  if (e.handle && e.handle.promise().wait.kind == RoutineWait::Kind::Child) {
    // The child has an entry of its own. Stop leads back to StopEntry, so deeper children are
    // reached in turn.
    if (auto child = e.handle.promise().wait.child) Stop(child->id);
  }
  // A routine stopping itself (or its parent) from inside is destroyed once it suspends.
  if (e.handle && !e.running) {
    e.handle.destroy();
    e.handle = nullptr;
  }
}

void RoutineScheduler::Stop(uint64_t id) {
  for (auto& e : entries_) {
    if (e->state->id == id) {
      StopEntry(*e);
      return;
    }
  }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  if (!owner) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // An owner already destroyed reads as null and does not match; Run stops its routines through
    // OwnerGone.
    if (entries_[i]->owned && entries_[i]->owner.Get() == owner) StopEntry(*entries_[i]);
  }
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (auto& e : entries_) n += (e->handle && !e->state->stopped) ? 1 : 0;
  return n;
}

bool RoutineScheduler::OwnerGone(const Entry& e) const {
  // An engine-wide routine and one whose owner died both have a null owner, and only this flag
  // tells them apart.
  if (!e.owned) return false;
  const Component* owner = e.owner.Get();
  return !owner || owner->removed_ || !owner->gameObject()->activeInHierarchy();
}

bool RoutineScheduler::WaitSatisfied(const Entry& e) const {
  const RoutineWait& w = e.handle.promise().wait;
  // A routine that suspended this frame waits at least until the next one.
  const bool nextFrame = Time::frameCount > w.suspendedFrame;
  switch (w.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::NextFrame:
      return nextFrame;
    case RoutineWait::Kind::Seconds:
      return nextFrame && Time::HasReached(w.wakeAt);
    case RoutineWait::Kind::RealSeconds:
      return nextFrame && Time::HasReached(w.wakeAt, true);
    case RoutineWait::Kind::Until:
      return !w.predicate || w.predicate();
    case RoutineWait::Kind::Child:
      // Stopping a child does not call ResumeParentOf, so its parent is released by this check
      // instead.
      return !w.child || w.child->done || w.child->stopped;
  }
  return true;
}

void RoutineScheduler::Run() {
  // Routines started during this pass run up to their first wait at once and are resumed
  // from the next frame on.
  size_t n = entries_.size();
  // Resume may append to entries_, which could invalidate iterators, but indexes below n keep
  // their meaning.
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.handle || e.state->stopped) continue;
    // Tested before the wait, so an Until predicate that uses the component is not called after it
    // has gone.
    if (OwnerGone(e)) {
      StopEntry(e);
      continue;
    }
    if (WaitSatisfied(e)) Resume(e);
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) {
    // Leaves done and stopped unset. A RoutineHandle holds the state weakly, so it reads as not
    // running once the last shared reference goes.
    if (e->handle) e->handle.destroy();
  }
  entries_.clear();
}

}  // namespace hush
