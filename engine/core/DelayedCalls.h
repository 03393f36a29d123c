#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {

/// The engine's delayed calls (Component::Invoke): each runs once, in the first frame its game
/// or real clock reaches its due time, in the order the calls were scheduled. A call whose owner
/// was destroyed is dropped; a call without an owner belongs to the engine.
class DelayedCalls {
 public:
  /// Schedules fn after delay seconds (scaled, or real on request); returns the call's id.
  int Schedule(Component* owner, std::string name, std::function<void()> fn, float delay,
               bool realTime);
  /// Cancels the pending calls of owner with that name (empty name: every call of owner).
  void Cancel(const Component* owner, const std::string& name);
  /// Cancels one call by id.
  void Cancel(int id);
  /// Whether a call of owner with that name (empty: any) is pending.
  bool Has(const Component* owner, const std::string& name) const;
  /// Runs every call that is due; called once per frame. Calls scheduled meanwhile wait for
  /// the next frame.
  void Run();
  /// Drops every call (engine shutdown).
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    int id;
    Ref<Component> owner;
    bool owned;  // false: engine-wide, no owner to outlive
    std::string name;
    std::function<void()> fn;
    double dueAt;
    bool realTime;
    bool cancelled = false;
  };

  bool OwnedBy(const Call& c, const Component* owner) const;

  std::vector<Call> calls_;
  int nextId_ = 1;
};

}  // namespace hush
