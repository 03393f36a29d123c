/*
 * Holds the coroutine side of routines. Each await_suspend records in the promise what the routine
 * waits for and the frame it stopped in, and RoutineScheduler later reads that record to decide
 * when to resume it. Awaiting another Routine also hands that child to the scheduler, which starts
 * it at once.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hush {

void Routine::promise_type::unhandled_exception() {
  // A throwing routine ends; the game goes on. The log says what went wrong.
  try {
    // Rethrows the exception being handled, to sort it by type. Swallowing it here lets the
    // coroutine reach its final suspend and count as done.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
  // Release passes ownership on, so this Routine's destructor will not destroy the child's frame.
  auto child = Engine::Get().ScheduleRoutine(parent.promise().owner, Release());
  // Returning false continues the parent straight away, so a child that never waits acts like a
  // plain call. awaited is still unset then, so the scheduler has not tried to resume the parent
  // itself.
  if (!child || child->done || child->stopped) return false;
  child->awaited = true;
  auto& wait = parent.promise().wait;
  // Clearing the whole record also lets go of an earlier predicate or child.
  wait = {};
  wait.kind = RoutineWait::Kind::Child;
  wait.child = std::move(child);
  wait.suspendedFrame = Time::frameCount;
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& wait = h.promise().wait;
  wait = {};
  wait.kind = RoutineWait::Kind::NextFrame;
  wait.suspendedFrame = Time::frameCount;
}

void Seconds::await_suspend(Routine::Handle h) const {
  auto& wait = h.promise().wait;
  wait = {};
  wait.kind = RoutineWait::Kind::Seconds;
  wait.wakeAt = Time::timeAsDouble + seconds;
  wait.suspendedFrame = Time::frameCount;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
  auto& wait = h.promise().wait;
  wait = {};
  wait.kind = RoutineWait::Kind::RealSeconds;
  wait.wakeAt = Time::unscaledTimeAsDouble + seconds;
  wait.suspendedFrame = Time::frameCount;
}

void Until::await_suspend(Routine::Handle h) const {
  auto& wait = h.promise().wait;
  wait = {};
  wait.kind = RoutineWait::Kind::Until;
  wait.predicate = predicate;
  wait.suspendedFrame = Time::frameCount;
}

}  // namespace hush
