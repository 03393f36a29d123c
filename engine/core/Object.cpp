/*
 * Gives each Object a slot in one shared table, so an index and generation pair names a single
 * object. Construction reuses a freed slot or appends one, destruction clears it and lists it as
 * free, and Resolve compares generations.
 */
#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace hush {
namespace {

struct Slot {
  Object* object = nullptr;
  // Starts at 1 because Ref uses 0 for "never set".
  uint32_t generation = 1;
};

struct HandleTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  auto& t = Table();
  if (t.freeSlots.empty()) {
    handleIndex_ = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  } else {
    handleIndex_ = t.freeSlots.back();
    t.freeSlots.pop_back();
  }
  Slot& slot = t.slots[handleIndex_];
  slot.object = this;
  handleGeneration_ = slot.generation;
  ++t.live;
}

Object::~Object() {
  auto& t = Table();
  Slot& slot = t.slots[handleIndex_];
  slot.object = nullptr;
  // A handle (3, 1) stops matching once slot 3 moves to generation 2, even after a new object
  // takes the slot.
  ++slot.generation;
  t.freeSlots.push_back(handleIndex_);
  --t.live;
}

Object* Object::Resolve(uint32_t index, uint32_t generation) {
  auto& t = Table();
  if (index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

}  // namespace hush
