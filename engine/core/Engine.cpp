#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace hush {
namespace {
Engine* gCurrent = nullptr;
// Clock comparisons forgive accumulated rounding of fixed frame steps (1/60 s summed 60 times).
constexpr double kClockEpsilonSeconds = 1e-6;
}  // namespace

Engine::Engine() {
  // Room for every stage's systems up front, so running a frame allocates nothing.
  stageSnapshot_.reserve(64);
  previous_ = gCurrent;
  gCurrent = this;
  Time::Reset();
}

Engine::~Engine() {
  shuttingDown_ = true;
  DestroyAllObjects();
  for (auto& e : routines_) {
    if (e->handle) e->handle.destroy();
  }
  routines_.clear();
  calls_.clear();
  // Services go in reverse order of creation: later services may use earlier ones, and one
  // already gone is no longer found.
  while (!services_.empty()) {
    size_t last = services_.size() - 1;
    std::erase_if(serviceIndex_, [last](const auto& entry) { return entry.second == last; });
    services_.pop_back();
  }
  systems_.clear();
  gCurrent = previous_;
}

Engine& Engine::Get() {
  assert(gCurrent && "no engine exists");
  return *gCurrent;
}

bool Engine::Exists() { return gCurrent != nullptr; }

void Engine::Register(GameObject* go) {
  go->sceneIndex_ = currentSceneIndex;
  go->engineSlot_ = objects_.size();
  objects_.emplace_back(go);
}

void Engine::RegisterComponent(Component* c) {
  updateList_.push_back(c);
  pendingStart_.push_back(c);
}

int Engine::AddSystem(FrameStage stage, std::function<void()> fn, int order, bool runWhilePaused) {
  int id = nextSystemId_++;
  System s{id, stage, order, runWhilePaused, std::move(fn)};
  // Stable insert: same stage and order keep the order they were added in.
  auto it = std::upper_bound(systems_.begin(), systems_.end(), s, [](const System& a, const System& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    return a.order < b.order;
  });
  systems_.insert(it, std::move(s));
  return id;
}

void Engine::RemoveSystem(int id) {
  for (auto& s : systems_) {
    if (s.id == id) s.fn = nullptr;  // cleared, not erased: a stage may be running
  }
}

void Engine::RunStage(FrameStage stage) {
  // A system may add or remove systems while it runs (a service made on first use registers
  // itself), so the stage runs the systems it had when it began, each exactly once.
  stageSnapshot_.clear();
  for (const System& s : systems_) {
    if (s.stage == stage && s.fn && (!scenePaused_ || s.runWhilePaused)) stageSnapshot_.push_back(s.id);
  }
  for (size_t k = 0; k < stageSnapshot_.size(); ++k) {
    int id = stageSnapshot_[k];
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

void Engine::Step(float realSeconds) {
  realFrameSeconds_ = std::max(realSeconds, 0.0f);
  Time::Advance(scenePaused_ ? 0.0f : realSeconds);
  RunStage(FrameStage::Input);
  if (!scenePaused_) {
    RunStage(FrameStage::Physics);
    RunStarts();
    RunUpdates();
    RunRoutines();
    RunDelayedCalls();
    RunStage(FrameStage::Tweens);
    RunLateUpdates();
    RunStage(FrameStage::PostLateUpdate);
  } else {
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::PostLateUpdate);
  }
  RunDestruction();
  onEndOfFrame.Invoke();
  RunStage(FrameStage::EndOfFrame);
  // Whatever the player was granted this frame is on disk before the next one.
  Settings::SaveIfChanged();
  RunStage(FrameStage::Render);
  std::erase_if(systems_, [](const System& s) { return !s.fn; });
}

void Engine::RunStarts() {
  // Components added by a Start run their Start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->removed_ || c->started_) continue;
    if (!c->enabled_ || !c->gameObject_->activeInHierarchy() || c->gameObject_->destroying_) continue;
    c->started_ = true;
    c->Start();
  }
  std::erase_if(pendingStart_, [](Component* c) { return !c || c->removed_ || c->started_; });
}

void Engine::RunUpdates() { RunPerFrameHook(&Component::wantsUpdate_, &Component::Update); }

void Engine::RunLateUpdates() { RunPerFrameHook(&Component::wantsLateUpdate_, &Component::LateUpdate); }

void Engine::RunPerFrameHook(bool Component::*wants, void (Component::*hook)()) {
  // Components added during this pass wait for the next frame.
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (!(c->*wants) || c->removed_ || !c->started_ || !c->enabled_) continue;
    if (!c->gameObject_->activeInHierarchy() || c->gameObject_->destroying_) continue;
    (c->*hook)();
  }
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
  if (owner && (!owner->gameObject_->activeInHierarchy() || owner->removed_)) {
    Log::Error("Routine not started: object " + owner->gameObject_->name + " is inactive");
    return {};
  }
  return RoutineHandle(ScheduleRoutine(owner, routine.Release()));
}

std::shared_ptr<RoutineState> Engine::ScheduleRoutine(Component* owner, Routine::Handle handle) {
  if (!handle) return nullptr;
  auto entry = std::make_unique<RoutineEntry>();
  entry->handle = handle;
  entry->owner = owner;
  entry->ownerIndex = owner ? owner->HandleIndex() : 0;
  entry->ownerGeneration = owner ? owner->HandleGeneration() : 0;
  entry->state = handle.promise().state;
  entry->state->id = nextRoutineId_++;
  handle.promise().owner = owner;
  RoutineEntry& e = *entry;
  routines_.push_back(std::move(entry));
  ResumeEntry(e);  // runs at once up to its first wait
  return e.state;
}

void Engine::ResumeEntry(RoutineEntry& e) {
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

void Engine::ResumeParentOf(const std::shared_ptr<RoutineState>& child) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& p = *routines_[i];
    if (!p.handle || p.running || p.state->stopped) continue;
    const RoutineWait& w = p.handle.promise().wait;
    if (w.kind == RoutineWait::Kind::Child && w.child == child) {
      ResumeEntry(p);
      return;
    }
  }
}

void Engine::StopEntry(RoutineEntry& e) {
  if (e.state->stopped || e.state->done) return;
  e.state->stopped = true;
  if (e.handle && e.handle.promise().wait.kind == RoutineWait::Kind::Child) {
    if (auto child = e.handle.promise().wait.child) StopRoutine(child->id);
  }
  if (e.handle && !e.running) {
    e.handle.destroy();
    e.handle = nullptr;
  }
}

void Engine::StopRoutine(uint64_t id) {
  for (auto& e : routines_) {
    if (e->state->id == id) {
      StopEntry(*e);
      return;
    }
  }
}

void Engine::StopRoutinesOf(const Component* owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->owner == owner) StopEntry(*routines_[i]);
  }
}

size_t Engine::RoutineCount() const {
  size_t n = 0;
  for (auto& e : routines_) n += (e->handle && !e->state->stopped) ? 1 : 0;
  return n;
}

bool Engine::OwnerAlive(uint32_t index, uint32_t generation, const Component* owner) const {
  if (!owner) return true;
  return Object::Resolve(index, generation) == owner && !owner->removed_;
}

bool Engine::WaitSatisfied(const RoutineEntry& e) const {
  const RoutineWait& w = e.handle.promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return Time::frameCount > w.suspendedFrame;
    case RoutineWait::Kind::Seconds:
      return Time::frameCount > w.suspendedFrame && Time::timeAsDouble + kClockEpsilonSeconds >= w.wakeAt;
    case RoutineWait::Kind::RealSeconds:
      return Time::frameCount > w.suspendedFrame &&
             Time::unscaledTimeAsDouble + kClockEpsilonSeconds >= w.wakeAt;
    case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
    case RoutineWait::Kind::Child: return !w.child || w.child->done || w.child->stopped;
  }
  return true;
}

void Engine::RunRoutines() {
  iteratingRoutines_ = true;
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (!e.handle || e.state->stopped) continue;
    if (!OwnerAlive(e.ownerIndex, e.ownerGeneration, e.owner) ||
        (e.owner && !e.owner->gameObject_->activeInHierarchy())) {
      StopEntry(e);
      continue;
    }
    if (WaitSatisfied(e)) ResumeEntry(e);
  }
  iteratingRoutines_ = false;
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return !e->handle; });
}

// ---- delayed calls ----

int Engine::ScheduleCall(Component* owner, std::string name, std::function<void()> fn, float delay,
                         bool realTime) {
  DelayedCall call;
  call.id = nextCallId_++;
  call.owner = owner;
  call.ownerIndex = owner ? owner->HandleIndex() : 0;
  call.ownerGeneration = owner ? owner->HandleGeneration() : 0;
  call.name = std::move(name);
  call.fn = std::move(fn);
  call.realTime = realTime;
  call.dueAt = (realTime ? Time::unscaledTimeAsDouble : Time::timeAsDouble) + std::max(delay, 0.0f);
  calls_.push_back(std::move(call));
  return calls_.back().id;
}

void Engine::CancelCalls(const Component* owner, const std::string& name) {
  for (auto& c : calls_) {
    if (c.owner == owner && (name.empty() || c.name == name)) c.cancelled = true;
  }
}

void Engine::CancelCall(int id) {
  for (auto& c : calls_) {
    if (c.id == id) c.cancelled = true;
  }
}

bool Engine::HasCall(const Component* owner, const std::string& name) const {
  for (auto& c : calls_) {
    if (!c.cancelled && c.owner == owner && (name.empty() || c.name == name)) return true;
  }
  return false;
}

void Engine::RunDelayedCalls() {
  size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled) continue;
    if (!OwnerAlive(calls_[i].ownerIndex, calls_[i].ownerGeneration, calls_[i].owner)) {
      calls_[i].cancelled = true;
      continue;
    }
    double now = calls_[i].realTime ? Time::unscaledTimeAsDouble : Time::timeAsDouble;
    if (now + kClockEpsilonSeconds < calls_[i].dueAt) continue;
    calls_[i].cancelled = true;
    auto fn = std::move(calls_[i].fn);  // the call may schedule more (calls_ may grow)
    if (fn) fn();
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

// ---- destruction ----

void Engine::QueueDestroy(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroying_) return;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->destroying_ = true;
      for (Transform* t : g->transform_.children()) stack.push_back(t->gameObject());
    }
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->removed_) return;
  }
  destroyQueue_.push_back(object);
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->removed_) return;
  if (c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    c->OnDisable();
  }
  StopRoutinesOf(c);
  CancelCalls(c, std::string());
  if (c->awoken_) c->OnDestroy();
  c->removed_ = true;
  StopRoutinesOf(c);  // OnDestroy may have started one
  CancelCalls(c, std::string());
}

void Engine::DestroyNow(GameObject* go) {
  go->destroying_ = true;
  for (size_t i = 0; i < go->components_.size(); ++i) DestroyComponentNow(go->components_[i].get());
  std::vector<Transform*> kids = go->transform_.children();
  for (Transform* child : kids) DestroyNow(child->gameObject());
}

void Engine::RunDestruction() {
  // Hooks may destroy more objects: keep going until the queue is empty.
  std::vector<std::pair<uint32_t, uint32_t>> handles;
  while (!destroyQueue_.empty()) {
    handles.clear();
    for (Object* o : destroyQueue_) handles.emplace_back(o->HandleIndex(), o->HandleGeneration());
    destroyQueue_.clear();
    std::vector<GameObject*> deadRoots;
    std::vector<Component*> deadComponents;
    for (auto [index, gen] : handles) {
      Object* o = Object::Resolve(index, gen);
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(go);
        deadRoots.push_back(go);
      } else if (auto* c = dynamic_cast<Component*>(o); c && !c->removed_) {
        DestroyComponentNow(c);
        deadComponents.push_back(c);
      }
    }
    CompactUpdateList();
    for (Component* c : deadComponents) {
      GameObject* owner = c->gameObject_;
      if (std::find(deadRoots.begin(), deadRoots.end(), owner) != deadRoots.end()) continue;
      std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* go : deadRoots) {
      // A root may already be gone with a parent destroyed in the same batch.
      if (!Object::Resolve(go->HandleIndex(), go->HandleGeneration())) continue;
      ReleaseObject(go);
    }
  }
}

void Engine::CompactUpdateList() {
  std::erase_if(updateList_, [](Component* c) { return !c || c->removed_; });
  std::erase_if(pendingStart_, [](Component* c) { return !c || c->removed_; });
}

void Engine::ReleaseObject(GameObject* go) {
  // Detach from a surviving parent, then delete the whole subtree.
  if (Transform* p = go->transform_.parent()) {
    std::erase(p->children_, &go->transform_);
    go->transform_.parent_ = nullptr;
  }
  std::vector<GameObject*> subtree{go};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* t : subtree[i]->transform_.children()) subtree.push_back(t->gameObject());
  }
  for (GameObject* g : subtree) {
    size_t slot = g->engineSlot_;
    size_t last = objects_.size() - 1;
    if (slot != last) {
      std::swap(objects_[slot], objects_[last]);
      objects_[slot]->engineSlot_ = slot;
    }
    objects_.pop_back();  // deletes g and its components
  }
}

void Engine::DestroyAllObjects() {
  for (auto& o : objects_) {
    if (!o->transform_.parent()) QueueDestroy(o.get());
  }
  RunDestruction();
}

void Engine::DestroyUnkeptObjects() {
  for (auto& o : objects_) {
    if (!o->transform_.parent() && !o->dontDestroyOnLoad) QueueDestroy(o.get());
  }
  RunDestruction();
}

// ---- queries and notifications ----

std::vector<GameObject*> Engine::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_) out.push_back(o.get());
  return out;
}

GameObject* Engine::Find(std::string_view name) const {
  for (auto& o : objects_) {
    if (o->name == name && o->activeInHierarchy() && !o->destroying_) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (o->tag == tag && o->activeInHierarchy() && !o->destroying_) out.push_back(o.get());
  }
  return out;
}

void Engine::NotifyApplicationPause(bool paused) {
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (c && !c->removed_ && c->gameObject_->activeInHierarchy()) c->OnApplicationPause(paused);
  }
  onApplicationPause.Invoke(paused);
  Settings::Flush();  // a pause may be the last moment the app gets: no retry delay here
}

void Engine::NotifyApplicationQuit() {
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (c && !c->removed_ && c->gameObject_->activeInHierarchy()) c->OnApplicationQuit();
  }
  onApplicationQuit.Invoke();
  Settings::Flush();
}

}  // namespace hush
