#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace hush {

class DelayedCalls;
class RoutineScheduler;
class StageSystems;

/// Base of per-engine services (physics world, tween manager, settings store...). A service is
/// created on first use through Engine::Service<T>() and destroyed with the engine, after every
/// object has gone.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

/// The frame loop and owner of every game object. One engine exists at a time; tests make a
/// fresh one per case through the headless harness.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine (the most recently constructed one that still exists).
  static Engine& Get();
  /// Whether an engine exists.
  static bool Exists();

  /// Runs one frame of realSeconds.
  void Step(float realSeconds);

  /// Adds a system function to a stage; lower order runs first within a stage. Systems with
  /// runWhilePaused keep running while the scene is paused (full-screen overlays, rendering).
  int AddSystem(FrameStage stage, std::function<void()> fn, int order = 0, bool runWhilePaused = false);
  /// Removes a system by id.
  void RemoveSystem(int id);

  /// Freezes the scene as a phone freezes an app under a full-screen overlay: no physics, no
  /// component updates, routines, tweens or clock advance until unpaused.
  void SetScenePaused(bool paused) { scenePaused_ = paused; }
  /// Whether the scene is paused.
  bool IsScenePaused() const { return scenePaused_; }
  /// Real seconds of the frame being stepped, also while the scene is paused (the clocks in
  /// Time stand still then), for overlays that count real time over a paused scene.
  float RealFrameSeconds() const { return realFrameSeconds_; }

  /// The per-engine service of type T, created on first use.
  template <class T>
  T& Service() {
    auto key = std::type_index(typeid(T));
    auto it = serviceIndex_.find(key);
    if (it != serviceIndex_.end()) return static_cast<T&>(*services_[it->second]);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    serviceIndex_[key] = services_.size();
    services_.push_back(std::move(owned));
    return ref;
  }
  /// The service of type T if it was created, else null.
  template <class T>
  T* FindService() {
    auto it = serviceIndex_.find(std::type_index(typeid(T)));
    return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
  }

  /// Every live game object (order unspecified but deterministic).
  std::vector<GameObject*> AllObjects() const;
  /// Every component of type T on live objects; inactive ones only on request.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : updateList_) {
      if (!c || c->removed_) continue;
      if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject()->activeInHierarchy())) {
        out.push_back(t);
      }
    }
    return out;
  }
  /// The first component of type T on an active object, or null.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : updateList_) {
      if (!c || c->removed_) continue;
      if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject()->activeInHierarchy())) return t;
    }
    return nullptr;
  }
  /// An active object by name, or null.
  GameObject* Find(std::string_view name) const;
  /// Every active object with the tag.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  /// Sends OnApplicationPause to every component, raises onApplicationPause and saves settings.
  void NotifyApplicationPause(bool paused);
  /// Sends OnApplicationQuit to every component, raises onApplicationQuit and saves settings.
  void NotifyApplicationQuit();
  /// Raised with true when the app goes to the background or loses focus, false on return.
  Event<bool> onApplicationPause;
  /// Raised when the app is about to quit.
  Event<> onApplicationQuit;
  /// Raised at the end of every frame (after destruction, before rendering).
  Event<> onEndOfFrame;

  /// Marks an object or component for destruction at the end of the frame (see Destroy).
  void QueueDestroy(Object* object);
  /// Destroys every object at once (shutdown, tests).
  void DestroyAllObjects();
  /// Destroys, at once, every object not kept across scene loads (a single-mode scene load).
  void DestroyUnkeptObjects();
  /// Build index that new objects join.
  int currentSceneIndex = 0;

  /// Starts a routine for a component (Component::StartRoutine).
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  /// Schedules an already created coroutine as a routine; runs it to its first wait.
  std::shared_ptr<RoutineState> ScheduleRoutine(Component* owner, Routine::Handle handle);
  /// Stops a routine by id.
  void StopRoutine(uint64_t id);
  /// Stops every routine of a component.
  void StopRoutinesOf(const Component* owner);
  /// Number of running routines.
  size_t RoutineCount() const;

  /// Schedules a delayed call; returns its id. owner may be null (engine-wide call).
  int ScheduleCall(Component* owner, std::string name, std::function<void()> fn, float delay, bool realTime);
  /// Cancels delayed calls matching owner and name (empty name: all of the owner).
  void CancelCalls(const Component* owner, const std::string& name);
  /// Cancels a delayed call by id.
  void CancelCall(int id);
  /// Whether a call of owner and name is pending.
  bool HasCall(const Component* owner, const std::string& name) const;

 private:
  friend class GameObject;
  friend class Component;

  void Register(GameObject* go);
  void RegisterComponent(Component* c);
  void WaitToStart(Component* c);
  void RunStage(FrameStage stage);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunPerFrameHook(std::vector<Component*>& list, bool Component::*wants, void (Component::*hook)());
  static bool EarlierMade(const Component* a, const Component* b);
  static bool ReadyToStart(const Component* c);
  // Adds components (in creation order) to a list in creation order.
  static void MergeInOrder(std::vector<Component*>& list, const std::vector<Component*>& more);
  void RunDestruction();
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void ReleaseObject(GameObject* go);
  void CompactUpdateList();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> updateList_;  // every component in creation order; null when gone
  // Components enabled on an active object that have not started yet (in no order; a Start pass
  // sorts them), and those an older one enabled during the pass, which wait for the next frame.
  std::vector<Component*> pendingStart_;
  std::vector<Component*> nextFrameStarts_;
  bool startPass_ = false;
  uint64_t startCursor_ = 0;  // the sequence the Start pass has reached
  // Started components that may have an Update (a LateUpdate), in creation order: a component
  // leaves once its base hook ran. Most of a level's components have neither.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> justStarted_;
  uint64_t nextSequence_ = 1;
  std::vector<Object*> destroyQueue_;
  std::unique_ptr<StageSystems> systems_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<DelayedCalls> calls_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::unordered_map<std::type_index, size_t> serviceIndex_;
  Engine* previous_ = nullptr;
  bool scenePaused_ = false;
  bool hookPass_ = false;  // an Update or LateUpdate pass is walking updateList_
  float realFrameSeconds_ = 0.0f;
};

/// The first component of type T in the current engine, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectOfType<T>(includeInactive);
}
/// Every component of type T in the current engine.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace hush
