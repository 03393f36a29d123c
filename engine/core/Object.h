#pragma once
#include <cstddef>
#include <cstdint>

namespace hush {

/// Base of everything a Ref can point at. Each object owns a slot in a handle table; the slot's
/// generation moves on when the object dies, so stale handles are detected, never dereferenced.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Slot index of this object in the handle table.
  uint32_t HandleIndex() const { return handleIndex_; }
  /// Generation of the slot while this object lives.
  uint32_t HandleGeneration() const { return handleGeneration_; }

  /// The live object at a slot and generation, or null.
  static Object* Resolve(uint32_t index, uint32_t generation);
  /// Number of live objects (for leak checks in tests).
  static size_t LiveCount();

 private:
  uint32_t handleIndex_;
  uint32_t handleGeneration_;
};

}  // namespace hush
