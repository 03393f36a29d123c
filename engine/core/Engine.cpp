#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Settings.h"
#include "engine/core/StageSystems.h"
#include "engine/core/Time.h"

namespace hush {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine()
    : systems_(std::make_unique<StageSystems>()),
      routines_(std::make_unique<RoutineScheduler>()),
      calls_(std::make_unique<DelayedCalls>()) {
  // Remembering the earlier engine lets the destructor make it current again; this nesting works
  // when the newest engine is destroyed first.
  previous_ = gCurrent;
  gCurrent = this;
  Time::Reset();
}

Engine::~Engine() {
  // Objects go first, while this engine is still current, so their OnDisable and OnDestroy hooks
  // can reach services, routines and delayed calls.
  DestroyAllObjects();
  routines_->Clear();
  calls_->Clear();
  // Services go in reverse order of creation: later services may use earlier ones, and one
  // already gone is no longer found.
  while (!services_.empty()) {
    size_t last = services_.size() - 1;
    // Entries store positions in services_, so removing only the last service keeps the others
    // valid. The entry goes before the service does, which makes FindService return null during
    // that service's destructor.
    std::erase_if(serviceIndex_, [last](const auto& entry) { return entry.second == last; });
    services_.pop_back();
  }
  systems_->Clear();
  gCurrent = previous_;
}

Engine& Engine::Get() {
  HUSH_ASSERT(gCurrent, "no engine exists");
  return *gCurrent;
}

bool Engine::Exists() {
  return gCurrent != nullptr;
}

void Engine::Register(GameObject* go) {
  go->sceneIndex_ = currentSceneIndex;
  // The slot must equal the object's position in objects_; ReleaseObject relies on it to remove an
  // object without searching.
  go->engineSlot_ = objects_.size();
  objects_.emplace_back(go);
}

void Engine::RegisterComponent(Component* c) {
  c->sequence_ = nextSequence_++;
  updateList_.push_back(c);
}

void Engine::WaitToStart(Component* c) {
  if (c->started_ || c->waitsToStart_) return;
  c->waitsToStart_ = true;
  if (!startPass_) {
    pendingStart_.push_back(c);
  } else if (c->sequence_ > startCursor_) {
    // Still ahead of the pass: it starts in it, in its place.
    pendingStart_.insert(std::upper_bound(pendingStart_.begin(), pendingStart_.end(), c, EarlierMade), c);
  } else {
    nextFrameStarts_.push_back(c);  // the pass is beyond it, as it is beyond everything older
  }
}

int Engine::AddSystem(FrameStage stage, std::function<void()> fn, int order, bool runWhilePaused) {
  return systems_->Add(stage, std::move(fn), order, runWhilePaused);
}

void Engine::RemoveSystem(int id) {
  systems_->Remove(id);
}

void Engine::RunStage(FrameStage stage) {
  systems_->Run(stage, scenePaused_);
}

void Engine::Step(float realSeconds) {
  realFrameSeconds_ = std::max(realSeconds, 0.0f);
  Time::Advance(scenePaused_ ? 0.0f : realSeconds);
  RunStage(FrameStage::Input);
  // The flag is read again after the Input stage, so an input system that pauses the scene stops
  // component updates in this same frame, although the clocks have already advanced.
  if (!scenePaused_) {
    RunStage(FrameStage::Physics);
    RunStarts();
    RunUpdates();
    routines_->Run();
    // Runs after Update and before LateUpdate, so a zero-delay call made in Update runs this
    // frame, while one made in LateUpdate waits for the next.
    calls_->Run();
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
  systems_->Compact();
}

bool Engine::EarlierMade(const Component* a, const Component* b) { return a->sequence_ < b->sequence_; }

bool Engine::ReadyToStart(const Component* c) {
  return !c->removed_ && !c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy() &&
         !c->gameObject_->destroying_;
}

void Engine::MergeInOrder(std::vector<Component*>& list, const std::vector<Component*>& more) {
  size_t middle = list.size();
  list.insert(list.end(), more.begin(), more.end());
  std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(middle), list.end(), EarlierMade);
}

void Engine::RunStarts() {
  // In creation order, as if every component waited in one list: one made by a Start, or enabled
  // by it and newer than it, starts in this same pass; an older one enabled now, next frame.
  std::sort(pendingStart_.begin(), pendingStart_.end(), EarlierMade);
  startPass_ = true;
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    startCursor_ = c->sequence_;
    if (!ReadyToStart(c)) continue;
    c->started_ = true;
    justStarted_.push_back(c);
    c->Start();
  }
  startPass_ = false;
  startCursor_ = 0;
  // What is not ready leaves the list: it comes back when it is next enabled on an active object.
  std::erase_if(pendingStart_, [](Component* c) {
    if (ReadyToStart(c)) return false;
    c->waitsToStart_ = false;
    return true;
  });
  pendingStart_.insert(pendingStart_.end(), nextFrameStarts_.begin(), nextFrameStarts_.end());
  nextFrameStarts_.clear();
  if (justStarted_.empty()) return;
  std::sort(justStarted_.begin(), justStarted_.end(), EarlierMade);
  MergeInOrder(updaters_, justStarted_);
  MergeInOrder(lateUpdaters_, justStarted_);
  justStarted_.clear();
}

void Engine::RunUpdates() {
  RunPerFrameHook(updaters_, &Component::wantsUpdate_, &Component::Update);
}

void Engine::RunLateUpdates() {
  RunPerFrameHook(lateUpdaters_, &Component::wantsLateUpdate_, &Component::LateUpdate);
}

void Engine::RunPerFrameHook(std::vector<Component*>& list, bool Component::*wants, void (Component::*hook)()) {
  // Only the Start pass adds to the list; components started later wait for the next frame.
  size_t n = list.size();
  bool someHaveNone = false;
  hookPass_ = true;
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Destroyed components leave the list between passes (see RunDestruction).
    HUSH_ASSERT(!c->removed_, "a per-frame hook reached a destroyed component");
    if (!c->enabled_ || !c->gameObject_->activeInHierarchy() || c->gameObject_->destroying_) continue;
    (c->*hook)();
    someHaveNone = someHaveNone || !(c->*wants);
  }
  hookPass_ = false;
  if (someHaveNone) std::erase_if(list, [wants](Component* c) { return !(c->*wants); });
}

// ---- routines and delayed calls ----

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
  return routines_->Start(owner, std::move(routine));
}

std::shared_ptr<RoutineState> Engine::ScheduleRoutine(Component* owner, Routine::Handle handle) {
  return routines_->Schedule(owner, handle);
}

void Engine::StopRoutine(uint64_t id) {
  routines_->Stop(id);
}

void Engine::StopRoutinesOf(const Component* owner) {
  routines_->StopOwnedBy(owner);
}

size_t Engine::RoutineCount() const {
  return routines_->Count();
}

int Engine::ScheduleCall(Component* owner, std::string name, std::function<void()> fn, float delay,
                         bool realTime) {
  return calls_->Schedule(owner, std::move(name), std::move(fn), delay, realTime);
}

void Engine::CancelCalls(const Component* owner, const std::string& name) {
  calls_->Cancel(owner, name);
}

void Engine::CancelCall(int id) {
  calls_->Cancel(id);
}

bool Engine::HasCall(const Component* owner, const std::string& name) const {
  return calls_->Has(owner, name);
}

// ---- destruction ----

void Engine::QueueDestroy(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroying_) return;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      // The whole subtree is marked at once, so Find, Start and the per-frame hooks ignore it for
      // the rest of the frame. Only the top object is queued, since DestroyNow walks down to the
      // children.
      g->destroying_ = true;
      for (Transform* t : g->transform_.children()) stack.push_back(t->gameObject());
    }
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    // Queuing does not set removed_, so a component can be queued twice and keeps receiving hooks
    // until the end of the frame; RunDestruction ignores the second entry.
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
  ++GameObject::structureVersion_;
  StopRoutinesOf(c);  // OnDestroy may have started one
  CancelCalls(c, std::string());
}

void Engine::DestroyNow(GameObject* go) {
  go->destroying_ = true;
  // Indexed because a hook may add components, which are then torn down in the same loop. Nothing
  // is freed here.
  for (size_t i = 0; i < go->components_.size(); ++i) DestroyComponentNow(go->components_[i].get());
  // A copy, because hooks of the children may change the parent's child list.
  std::vector<Transform*> kids = go->transform_.children();
  for (Transform* child : kids) DestroyNow(child->gameObject());
}

void Engine::RunDestruction() {
  // Destroying at once would pull components out of the list a pass is walking.
  HUSH_ASSERT(!hookPass_,
              "objects destroyed at once from inside Update or LateUpdate; Destroy() waits for the "
              "end of the frame");
  // Hooks may destroy more objects: keep going until the queue is empty.
  std::vector<std::pair<uint32_t, uint32_t>> handles;
  while (!destroyQueue_.empty()) {
    handles.clear();
    for (Object* o : destroyQueue_) handles.emplace_back(o->HandleIndex(), o->HandleGeneration());
    // Emptied before any hook runs, so objects destroyed by hooks collect here for the next round.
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
    // Must precede the releases below: the check reads removed_ through the stored pointers.
    CompactUpdateList();
    for (Component* c : deadComponents) {
      GameObject* owner = c->gameObject_;
      // A component of a dead root is freed together with that root, so it needs no separate
      // removal.
      if (std::find(deadRoots.begin(), deadRoots.end(), owner) != deadRoots.end()) continue;
      std::erase_if(owner->components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* go : deadRoots) {
      // A root may already be gone with a parent destroyed in the same batch.
      if (!Object::Resolve(go->HandleIndex(), go->HandleGeneration())) continue;
      ReleaseObject(go);
    }
  }
}

void Engine::CompactUpdateList() {
  auto gone = [](Component* c) { return c->removed_; };
  std::erase_if(updateList_, [](Component* c) { return !c || c->removed_; });
  std::erase_if(pendingStart_, gone);
  std::erase_if(nextFrameStarts_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  std::erase_if(justStarted_, gone);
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
  // The others keep their creation order: searches (Find, FindObjectsOfType) return objects in
  // it, and the level's rules pick the first found, so an unrelated object going (a popup, an
  // effect) must not move the last object made into its place.
  std::vector<std::unique_ptr<GameObject>> released;
  released.reserve(subtree.size());
  size_t firstGap = objects_.size();
  for (GameObject* g : subtree) {
    firstGap = std::min(firstGap, g->engineSlot_);
    released.push_back(std::move(objects_[g->engineSlot_]));
  }
  size_t kept = firstGap;
  for (size_t i = firstGap; i < objects_.size(); ++i) {
    if (!objects_[i]) continue;
    objects_[i]->engineSlot_ = kept;
    if (i != kept) objects_[kept] = std::move(objects_[i]);
    ++kept;
  }
  objects_.resize(kept);
  for (auto& g : released) g.reset();  // deletes each object and its components, parents first
}

void Engine::DestroyAllObjects() {
  for (auto& o : objects_) {
    // Queuing only roots covers every child, and nothing leaves objects_ until this loop has
    // ended.
    if (!o->transform_.parent()) QueueDestroy(o.get());
  }
  RunDestruction();
}

void Engine::DestroyUnkeptObjects() {
  for (auto& o : objects_) {
    // The root's flag decides for its whole tree; a flag set on a child alone has no effect.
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
    // Skipping marked objects lets a replacement with the same name be found in the frame its
    // predecessor was destroyed.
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
    // Disabled components are told as well; only the object has to be active.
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
