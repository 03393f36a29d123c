#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hush {

class Component;
class Engine;

/// A scene object: name, tag, layer, active flag, a transform and components. Objects are owned
/// by the engine; game code holds raw pointers only within a frame and Ref<T> beyond it.
class GameObject;
void DontDestroyOnLoad(GameObject* object);

class GameObject final : public Object {
 public:
  /// Creates an object in the active scene, optionally under a parent (keeping local values).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  /// Kept across scene loads (set through DontDestroyOnLoad on a root object).
  bool dontDestroyOnLoad = false;

  /// This object's transform.
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates the object; components get OnEnable / OnDisable, and the
  /// routines of deactivated objects stop.
  void SetActive(bool active);
  /// Whether the tag equals the text.
  bool CompareTag(std::string_view t) const { return tag == t; }
  /// Whether Destroy was called and the object goes at the end of the frame.
  bool isDestroying() const { return destroying_; }
  /// Build index of the scene the object belongs to (-1: kept across loads).
  int sceneIndex() const;

  /// Adds a component constructed with args; Awake (and OnEnable) run at once when the object
  /// is active, otherwise on its first activation.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  /// The first component of type T, or null.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) return t;
    }
    return nullptr;
  }
  /// Every component of type T on this object.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(c.get())) out.push_back(t);
    }
    return out;
  }
  /// The first T on this object or below it, depth first; inactive objects only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  /// Every T on this object and below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  /// The first T on this object or any parent above it.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  /// Every component, in the order added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// A number that changes whenever any object gets or loses a component or changes parent, so
  /// what is found by looking round the hierarchy (the groups above a button) may be kept while
  /// it stays the same.
  static uint64_t StructureVersion() { return structureVersion_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject* object);
  explicit GameObject(std::string objectName);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject()->CollectInChildren(out, includeInactive);
  }
  static bool IsRemoved(const Component* c);
  void AttachComponent(std::unique_ptr<Component> component);
  void OnParentChanged();
  void RefreshActive(bool parentActive);

  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  int sceneIndex_ = 0;
  size_t engineSlot_ = 0;
  static inline uint64_t structureVersion_ = 1;
};

/// Marks a game object or a component for destruction at the end of the frame.
void Destroy(Object* object);
/// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace hush
