#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "game/services/Precondition.h"
#include "game/services/IPool.h"

/// How a pool reaches the scene object behind a handle, and a handle from a new copy.
template <class T>
struct PoolHandleTraits;

template <>
struct PoolHandleTraits<hush::Transform*> {
  static constexpr const char* kName = "PoolImpl<Transform>";
  static hush::GameObject* Object(hush::Transform* t) { return t ? t->gameObject() : nullptr; }
  static hush::Transform* FromObject(hush::GameObject* go) { return go ? &go->transform() : nullptr; }
};

template <>
struct PoolHandleTraits<hush::GameObject*> {
  static constexpr const char* kName = "PoolImpl<GameObject>";
  static hush::GameObject* Object(hush::GameObject* go) { return go; }
  static hush::GameObject* FromObject(hush::GameObject* go) { return go; }
};

template <class C>
  requires std::is_base_of_v<hush::Component, C>
struct PoolHandleTraits<C*> {
  static constexpr const char* kName = "PoolImpl<Component>";
  static hush::GameObject* Object(C* c) { return c ? c->gameObject() : nullptr; }
  static C* FromObject(hush::GameObject* go) { return go ? go->GetComponent<C>() : nullptr; }
};

/// The pool: idle instances wait inactive under the pool's container in a first-in-first-out
/// queue; picked ones are active. It grows by one when empty and never shrinks.
template <class T>
class PoolImpl : public IPool<T> {
  using Traits = PoolHandleTraits<T>;

 public:
  /// Checks the template and owner ("Object is null"), then builds the container and the
  /// advance instances.
  PoolImpl(const hush::Template& templ, int numberToInstantiate, hush::Component* parent) {
    Precondition::CheckNotNull(templ.IsValid() ? &templ : nullptr);
    Precondition::CheckNotNull(parent);
    _template = templ;
    _numberToInstantiate = numberToInstantiate;
    _parent = parent;
    Init();
  }

  const hush::Template& Template() const override { return _template; }
  int NumberToInstantiate() const override { return _numberToInstantiate; }

  void Init() override {
    if (_isInit) throw PreconditionError(std::string(Traits::kName) + " Pool is already Init");
    _poolParent = hush::GameObject::Create(_template.name + " Pool");
    if (_parent) _poolParent->transform().SetParent(&_parent->transform(), true);
    _poolTransport = &_poolParent->transform();
    _pool.clear();
    _picked.clear();
    _isInit = true;
    BaseInstantiation();
  }

  T Pick() override { return PickInstance(); }

  T PickDelayed(float delay) override {
    T instance = PickInstance();
    ScheduleReturn(instance, delay);
    return instance;
  }

  void Return(T instance) override {
    if (!IsInPool(instance)) ReturnInstance(instance);
  }

  void ReturnDelayed(T instance, float delay) override {
    if (IsInPool(instance)) return;
    ScheduleReturn(instance, delay);
  }

  void ReturnAll() override {
    // Backwards, because ReturnInstance removes from _picked.
    for (size_t i = _picked.size(); i-- > 0;) {
      if (i < _picked.size()) Return(_picked[i]);
    }
  }

  void Clear() override {
    ReturnAll();
    if (_poolParent) hush::Destroy(_poolParent.Get());
    _pool.clear();
    _picked.clear();
    _isInit = false;
  }

  std::vector<T> GetAll() const override { return _picked; }

  /// Whether the instance is idle in the queue.
  bool IsInPool(T instance) const { return std::find(_pool.begin(), _pool.end(), instance) != _pool.end(); }

  /// Takes the oldest idle instance, or makes one; activates it.
  T PickInstance() {
    if (!_isInit) Init();
    T instance{};
    if (!_pool.empty()) {
      instance = _pool.front();
      _pool.pop_front();
    } else {
      hush::GameObject* copy = hush::Instantiate(_template);
      if (!copy) return T{};
      copy->name = _template.name + " instance";
      copy->transform().SetParent(_poolTransport, true);
      instance = Traits::FromObject(copy);
    }
    _picked.push_back(instance);
    if (auto* go = Traits::Object(instance)) go->SetActive(true);
    return instance;
  }

  /// Puts an instance (also one never picked from here) back to sleep under the container.
  void ReturnInstance(T instance) {
    if (IsInPool(instance)) return;
    _pool.push_back(instance);
    if (auto it = std::find(_picked.begin(), _picked.end(), instance); it != _picked.end()) _picked.erase(it);
    if (auto* go = Traits::Object(instance)) {
      go->transform().SetParent(_poolTransport, true);
      go->SetActive(false);
    }
  }

  /// Number of idle instances (tests, diagnostics).
  size_t IdleCount() const { return _pool.size(); }
  /// The container object (null once cleared and destroyed).
  hush::GameObject* Container() const { return _poolParent.Get(); }
  bool IsInit() const { return _isInit; }

 private:
  void BaseInstantiation() {
    std::vector<T> made;
    for (int i = 0; i < _numberToInstantiate; ++i) made.push_back(PickInstance());
    for (T instance : made) ReturnInstance(instance);
  }

  void ScheduleReturn(T instance, float delay) {
    // Real seconds, so effects go back to sleep while the game's time scale is 0. The handle
    // check covers an instance destroyed with its container by Clear in the meantime.
    hush::Ref<hush::GameObject> object = Traits::Object(instance);
    hush::Engine::Get().ScheduleCall(_parent.Get(), std::string(), [this, instance, object] {
      if (object) Return(instance);
    }, delay, true);
  }

  hush::Template _template;
  int _numberToInstantiate = 0;
  hush::Ref<hush::Component> _parent;
  hush::Ref<hush::GameObject> _poolParent;
  hush::Transform* _poolTransport = nullptr;
  std::deque<T> _pool;
  std::vector<T> _picked;
  bool _isInit = false;
};
