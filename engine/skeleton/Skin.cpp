/*
 * Keeps the entries sorted by slot, then key, so that lookup and insertion share one binary search
 * and a pair of slot and key occurs at most once.
 */
#include "engine/skeleton/Skin.h"

#include <algorithm>

namespace hush {

namespace {
bool Before(const Skin::Entry& e, int slot, int key) {
  return e.slot < slot || (e.slot == slot && e.key < key);
}
}  // namespace

void Skin::SetAttachment(int slot, int key, int attachment) {
  // The 0 is a dummy, as Before compares with the captured slot and key. Among (1,2) and (3,0), a
  // search for (1,5) stops at (3,0), and inserting there keeps the order.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), 0,
                             [&](const Entry& e, int) { return Before(e, slot, key); });
  if (it != entries_.end() && it->slot == slot && it->key == key) {
    it->attachment = attachment;
  } else {
    entries_.insert(it, Entry{slot, key, attachment});
  }
}

int Skin::GetAttachment(int slot, int key) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), 0,
                             [&](const Entry& e, int) { return Before(e, slot, key); });
  if (it != entries_.end() && it->slot == slot && it->key == key) return it->attachment;
  return -1;
}

void Skin::AddSkin(const Skin& other) {
  if (&other == this) return;
  for (const Entry& e : other.entries_) SetAttachment(e.slot, e.key, e.attachment);
}

}  // namespace hush
