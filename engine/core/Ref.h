#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace hush {

/// A non-owning handle to a GameObject or Component that reads as absent once the object has
/// been destroyed. `if (ref)` is the one test for "does it still exist".
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit by design, a raw pointer converts to a handle
    if (object) {
      const Object* o = object;
      index_ = o->HandleIndex();
      generation_ = o->HandleGeneration();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// The object, or null once it is destroyed (or if the handle was never set).
  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(Object::Resolve(index_, generation_));
  }
  /// The object; it must still exist (test the handle first where it may have gone).
  T* operator->() const {
    T* object = Get();
    HUSH_ASSERT(object, "a Ref to a destroyed or never set object was dereferenced");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// Forgets the object.
  void Reset() { generation_ = 0; }

  bool operator==(const Ref& other) const {
    return index_ == other.index_ && generation_ == other.generation_;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 is never a live generation
};

}  // namespace hush
