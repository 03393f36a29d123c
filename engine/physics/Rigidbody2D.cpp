#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace hush {

Rigidbody2D::~Rigidbody2D() = default;

glm::vec2 Rigidbody2D::velocity() const {
  if (!body_) return ownVelocity_;
  // During a step that made a hand move the body carries that move; report its own velocity.
  if (handMoved_) return ownVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
  ownVelocity_ = v;
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

glm::vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position2D();
  return {body_->GetPosition().x, body_->GetPosition().y};
}

void Rigidbody2D::OnEnable() {
  world_ = &PhysicsWorld::Get();
  world_->Register(this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->Unregister(this);
  world_ = nullptr;
}

}  // namespace hush
