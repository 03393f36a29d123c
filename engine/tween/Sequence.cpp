/*
 * Builds a timeline by passing each call to the tween manager under this handle's id and returning
 * the same handle for chaining. Items go to the manager's sequence functions, while options go
 * through AsTween, since a sequence is addressed by the same kind of id as a tween. Without a
 * manager, adding an item does nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace hush {

Sequence& Sequence::Append(Tween tween) {
  // The time -1 stands for "after everything so far".
  if (auto* m = TweenManager::Find()) m->SequenceAdd(id_, -1.0f, tween.Id());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  // Negative times are raised to 0 because a negative one would be taken as an append.
  if (auto* m = TweenManager::Find())
    m->SequenceAdd(id_, atSeconds < 0.0f ? 0.0f : atSeconds, tween.Id());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* m = TweenManager::Find()) m->SequenceAddInterval(id_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* m = TweenManager::Find()) m->SequenceAddCallback(id_, -1.0f, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (auto* m = TweenManager::Find()) {
    m->SequenceAddCallback(id_, atSeconds < 0.0f ? 0.0f : atSeconds, std::move(fn));
  }
  return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
  AsTween().SetDelay(seconds);
  return *this;
}

Sequence& Sequence::SetUpdate(bool unscaled) {
  AsTween().SetUpdate(unscaled);
  return *this;
}

Sequence& Sequence::SetId(TweenTag tag) {
  AsTween().SetId(tag);
  return *this;
}

Sequence& Sequence::SetTarget(const Object* target) {
  AsTween().SetTarget(target);
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
  AsTween().OnComplete(std::move(fn));
  return *this;
}

}  // namespace hush
