#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace hush {

class Collider2D;
struct Collision2D;

/// Base of every behaviour attached to a game object. The frame loop calls the hooks in this
/// order for one component: Awake (on add, or first activation), OnEnable, Start (before its
/// first Update), Update each frame, LateUpdate after every Update, routine and tween of the
/// frame, OnDisable, OnDestroy. A disabled component, or one on an inactive object, gets no
/// per-frame call.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  /// Called once, when the component first exists on an active object.
  virtual void Awake() {}
  /// Called whenever the component becomes enabled on an active object.
  virtual void OnEnable() {}
  /// Called once, before the first Update.
  virtual void Start() {}
  /// Called every frame while enabled and active. (The base versions of Update and LateUpdate
  /// tell the frame loop that this component has none, so it stops calling them: an override
  /// should not call the base version.)
  virtual void Update() { wantsUpdate_ = false; }
  /// Called every frame after every Update, routine and tween.
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  /// Called whenever the component stops being enabled and active.
  virtual void OnDisable() {}
  /// Called once before the component goes.
  virtual void OnDestroy() {}
  /// Another collider's trigger volume started overlapping (or this one's did).
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  /// Another collider's trigger volume stopped overlapping.
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  /// A solid collision began.
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// The application is quitting.
  virtual void OnApplicationQuit() {}

  /// The object this component is attached to.
  GameObject* gameObject() const { return gameObject_; }
  /// The object's transform.
  Transform& transform() const { return gameObject_->transform(); }
  /// Whether the component itself is enabled.
  bool enabled() const { return enabled_; }
  /// Enables or disables the component (OnEnable / OnDisable when its object is active).
  void SetEnabled(bool enabled);
  /// Enabled and on an active object.
  bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }
  /// Whether Start has run.
  bool started() const { return started_; }
  /// Where the component stands in the order components were made in (older is lower). Only
  /// comparisons mean something: the number itself moves with every component made anywhere.
  uint64_t creationOrder() const { return sequence_; }

  /// Starts a routine owned by this component: it runs at once up to its first wait, and stops
  /// when the component is destroyed or its object deactivated.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops one routine of this component.
  void StopRoutine(const RoutineHandle& handle);
  /// Stops every routine of this component.
  void StopAllRoutines();

  /// Declares a method callable by name through Invoke.
  void DeclareMethod(const std::string& name, std::function<void()> method);
  /// Calls a declared method after delay seconds (scaled time, or real time on request).
  void Invoke(const std::string& name, float delaySeconds, bool realTime = false);
  /// Calls a callback after delay seconds; returns an id for CancelInvoke.
  int Invoke(std::function<void()> callback, float delaySeconds, bool realTime = false);
  /// Cancels pending calls of a declared method.
  void CancelInvoke(const std::string& name);
  /// Cancels one pending callback by id.
  void CancelInvoke(int id);
  /// Cancels every pending call of this component.
  void CancelInvoke();
  /// Whether a call of that method is pending.
  bool IsInvoking(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;
  friend class DelayedCalls;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // whether OnEnable ran without a matching OnDisable
  bool removed_ = false;         // Destroy was called on the component
  bool wantsUpdate_ = true;      // false once the base Update ran: no override
  bool wantsLateUpdate_ = true;
  bool waitsToStart_ = false;    // on the engine's list of components to start
  uint64_t sequence_ = 0;        // creation order, which Start and the per-frame hooks follow
  std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace hush
