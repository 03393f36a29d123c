/*
 * Creates game objects and turns changes of activity into component hooks. AttachComponent,
 * SetActive and a change of parent share two flags per component, awoken_ and onEnableCalled_, so
 * that Awake runs once and OnEnable alternates with OnDisable. Hooks may call back into these
 * functions, so each flag is set before the hook it guards.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace hush {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  Engine::Get().Register(go);
  if (parent) go->transform_.SetParent(parent, false);
  return go;
}

// Only the root's stored index counts; the value held by a child is ignored, so moving a whole
// tree means writing one field.
int GameObject::sceneIndex() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->sceneIndex_;
}

bool GameObject::IsRemoved(const Component* c) { return c->removed_; }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  ++structureVersion_;
  // The component is in the list before Awake runs, so GetComponent already finds it from inside
  // that hook.
  components_.push_back(std::move(component));
  Engine::Get().RegisterComponent(c);
  if (activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled or removed the component, switched the object off, or toggled it so
    // that OnEnable already ran; each condition covers one of these.
    if (c->enabled_ && !c->removed_ && activeInHierarchy_ && !c->onEnableCalled_) {
      c->onEnableCalled_ = true;
      Engine::Get().WaitToStart(c);
      c->OnEnable();
    }
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_.parent();
  // An object without a parent is treated as having an active one.
  RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::OnParentChanged() {
  ++structureVersion_;
  Transform* p = transform_.parent();
  RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool nowActive = parentActive && activeSelf_;
  if (nowActive != activeInHierarchy_) {
    activeInHierarchy_ = nowActive;
    // Index loops: hooks may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->removed_) continue;
      if (nowActive) {
        if (!c->awoken_) {
          c->awoken_ = true;
          c->Awake();
        }
        if (c->enabled_ && !c->onEnableCalled_ && activeInHierarchy_) {
          c->onEnableCalled_ = true;
          Engine::Get().WaitToStart(c);
          c->OnEnable();
        }
      } else {
        if (c->onEnableCalled_) {
          c->onEnableCalled_ = false;
          c->OnDisable();
        }
        Engine::Get().StopRoutinesOf(c);
      }
    }
  }
  // Children follow even when this object's state did not change (a re-parent moves them).
  std::vector<Transform*> kids = transform_.children();
  // Iterates over a copy, since hooks may re-parent objects, and passes the current flag because a
  // hook may have changed it since nowActive was computed.
  for (Transform* child : kids) child->gameObject()->RefreshActive(activeInHierarchy_);
}

void Destroy(Object* object) {
  if (!object || !Engine::Exists()) return;
  Engine::Get().QueueDestroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform().root()->gameObject();
  root->dontDestroyOnLoad = true;
  root->sceneIndex_ = -1;
}

}  // namespace hush
