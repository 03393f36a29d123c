/*
 * Switches a component on and off with paired OnEnable and OnDisable hooks, and hands its routines
 * and delayed calls to the current engine with the component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hush {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is already stored, so on an inactive object the change is kept but no hook runs.
  if (removed_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Awake may have called SetEnabled(false), which ran no OnDisable because onEnableCalled_ was
    // still false; OnEnable must then be skipped too.
    if (!onEnableCalled_ && enabled_) {
      onEnableCalled_ = true;
      Engine::Get().WaitToStart(this);
      OnEnable();
    }
  } else if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
  if (uint64_t id = handle.Id()) Engine::Get().StopRoutine(id);
}

void Component::StopAllRoutines() { Engine::Get().StopRoutinesOf(this); }

void Component::DeclareMethod(const std::string& name, std::function<void()> method) {
  methods_[name] = std::move(method);
}

void Component::Invoke(const std::string& name, float delaySeconds, bool realTime) {
  auto it = methods_.find(name);
  if (it == methods_.end()) {
    Log::Error("Invoke: " + gameObject_->name + " has no method named " + name);
    return;
  }
  // The call gets its own copy of the function, so declaring the name again leaves pending calls
  // as they were.
  Engine::Get().ScheduleCall(this, name, it->second, delaySeconds, realTime);
}

int Component::Invoke(std::function<void()> callback, float delaySeconds, bool realTime) {
  return Engine::Get().ScheduleCall(this, std::string(), std::move(callback), delaySeconds, realTime);
}

void Component::CancelInvoke(const std::string& name) { Engine::Get().CancelCalls(this, name); }
void Component::CancelInvoke(int id) { Engine::Get().CancelCall(id); }
// The empty name matches every call of this component, including callbacks scheduled without a
// name.
void Component::CancelInvoke() { Engine::Get().CancelCalls(this, std::string()); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Get().HasCall(this, name); }

}  // namespace hush
