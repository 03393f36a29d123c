#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace hush {

/// The identity tweens are grouped by for killing and completing: any pointer, typically the
/// view, panel or component that started them. An Object also remembers its handle generation,
/// so a new object that happens to reuse a destroyed one's address does not match its tweens.
class TweenTag {
 public:
  /// No tag: matches nothing.
  TweenTag() = default;
  TweenTag(std::nullptr_t) {}
  /// A game object or component.
  TweenTag(const Object* object)  // NOLINT: implicit by design, any pointer is a tag
      : pointer_(object), generation_(object ? object->HandleGeneration() : 0) {}
  /// Any other pointer-like identity; objects go through the Object overload so that a pointer
  /// to any of their bases gives the same tag.
  template <class T>
  TweenTag(const T* pointer)  // NOLINT: implicit by design
      : TweenTag(Make(pointer)) {}

  /// Whether this is a real tag.
  explicit operator bool() const { return pointer_ != nullptr; }
  bool operator==(const TweenTag&) const = default;

 private:
  TweenTag(const void* pointer, uint32_t generation) : pointer_(pointer), generation_(generation) {}
  template <class T>
  static TweenTag Make(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return TweenTag(static_cast<const Object*>(pointer));
    } else {
      return TweenTag(static_cast<const void*>(pointer), 0);
    }
  }
  const void* pointer_ = nullptr;
  uint32_t generation_ = 0;
};

}  // namespace hush
