#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hush {

/// Runs the engine's routines: resumes each one whose wait is over once per frame, in the order
/// they were started, and stops those whose owner was destroyed or deactivated. A routine
/// without an owner belongs to the engine and runs until it ends or is stopped.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Starts a routine for owner (null: an engine-wide routine); refused, with an error line,
  /// for an owner that is inactive or destroyed.
  RoutineHandle Start(Component* owner, Routine routine);
  /// Schedules an already created coroutine and runs it to its first wait.
  std::shared_ptr<RoutineState> Schedule(Component* owner, Routine::Handle handle);
  /// Stops a routine by id (and the nested routine it awaits).
  void Stop(uint64_t id);
  /// Stops every routine of owner.
  void StopOwnedBy(const Component* owner);
  /// Number of running routines.
  size_t Count() const;
  /// Resumes every routine whose wait is over; called once per frame.
  void Run();
  /// Destroys every routine at once, without resuming any (engine shutdown).
  void Clear();

 private:
  struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    bool owned = false;  // false: engine-wide, no owner to outlive
    std::shared_ptr<RoutineState> state;
    bool running = false;
  };

  bool OwnerGone(const Entry& e) const;
  bool WaitSatisfied(const Entry& e) const;
  void Resume(Entry& e);
  void ResumeParentOf(const std::shared_ptr<RoutineState>& child);
  void StopEntry(Entry& e);

  // Entries are stable in memory: a routine may start others while it is being resumed.
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace hush
