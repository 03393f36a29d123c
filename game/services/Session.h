#pragma once
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

/// The session's one-of-a-kind objects (the root, the sound, the ads, the effect pools, the
/// level's screen layer, the running level), each held under the type it was put in as. It is a
/// service of the engine, so it goes with the engine and a fresh engine (every test case) starts
/// with none; the engine's own current instance is then the one static on the way to any of them.
/// What lives in a level asks its level (LevelContext::Of) instead.
class Session : public hush::EngineService {
 public:
  /// The object held as T, or null (none put in, it was destroyed, or no engine exists).
  template <class T>
  static T* Find() {
    Session* session = Current();
    if (!session) return nullptr;
    auto it = session->held_.find(std::type_index(typeid(T)));
    return it == session->held_.end() ? nullptr : static_cast<T*>(it->second.Get());
  }
  /// Holds object as T in place of any other.
  template <class T>
  static void Put(T* object) {
    hush::Engine::Get().Service<Session>().held_[std::type_index(typeid(T))] = hush::Ref<hush::Component>(object);
  }
  /// Holds object as T unless a live one is held already; whether object is the one held.
  template <class T>
  static bool Claim(T* object) {
    T* held = Find<T>();
    if (!held) Put<T>(object);
    return !held || held == object;
  }
  /// Lets go of object if it is the one held as T.
  template <class T>
  static void Release(const T* object) {
    Session* session = Current();
    if (!session) return;
    auto it = session->held_.find(std::type_index(typeid(T)));
    if (it != session->held_.end() && it->second.Get() == object) session->held_.erase(it);
  }

 private:
  static Session* Current() { return hush::Engine::Exists() ? hush::Engine::Get().FindService<Session>() : nullptr; }

  std::unordered_map<std::type_index, hush::Ref<hush::Component>> held_;
};
