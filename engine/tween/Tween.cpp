/*
 * Passes each call on to the tween manager together with the handle's id; the handle holds no
 * tween state itself. The manager is looked up anew every time, so a handle may outlive it. In
 * that case setters and Kill do nothing, and the queries answer with a neutral value.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace hush {

Tween& Tween::SetEase(Ease ease) {
  if (auto* m = TweenManager::Find()) m->SetEase(id_, ease);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* m = TweenManager::Find()) m->SetDelay(id_, seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (auto* m = TweenManager::Find()) m->SetUnscaled(id_, unscaled);
  return *this;
}

Tween& Tween::SetId(TweenTag tag) {
  if (auto* m = TweenManager::Find()) m->SetTag(id_, tag);
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (auto* m = TweenManager::Find()) m->SetTarget(id_, target);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* m = TweenManager::Find()) m->SetLoops(id_, loops, type);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* m = TweenManager::Find()) m->AddOnComplete(id_, std::move(fn));
  return *this;
}

bool Tween::IsActive() const {
  auto* m = TweenManager::Find();
  return m && m->IsActive(id_);
}

void Tween::Kill(bool complete) {
  if (auto* m = TweenManager::Find()) m->Kill(id_, complete);
}

// Without a manager the answer is 0, the same as for a stale handle.
float Tween::Duration() const {
  auto* m = TweenManager::Find();
  return m ? m->Duration(id_) : 0.0f;
}

}  // namespace hush
