/*
 * Joins a collider to the physics world while it is enabled and finds the body it moves with.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace hush {

Collider2D::~Collider2D() = default;

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The remembered body counts only while the world's body epoch and the direct parent are
  // unchanged; otherwise the chain is walked from this object upwards.
  if (world_ && attachEpoch_ != 0 && attachEpoch_ == world_->bodyEpoch_ &&
      attachParent_ == transform().parent()) {
    return attached_;
  }
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>()) {
      if (rb->isActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

void Collider2D::OnEnable() {
  world_ = &PhysicsWorld::Get();
  world_->Register(this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

}  // namespace hush
