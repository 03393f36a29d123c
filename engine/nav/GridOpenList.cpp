#include "engine/nav/GridOpenList.h"

#include <algorithm>

namespace hush {

void GridOpenList::Refill() {
  // The lowest bucket holds the smallest keys; its smallest becomes the new last key, and every
  // entry of it moves to a lower bucket, the smallest ones to bucket 0.
  const int b = std::countr_zero(occupied_) + 1;
  std::vector<Entry>& from = buckets_[b];
  uint64_t smallest = from.front().key;
  for (const Entry& e : from) smallest = std::min(smallest, e.key);
  last_ = smallest;
  occupied_ &= ~(uint64_t{1} << (b - 1));
  for (const Entry& e : from) Push(e);
  from.clear();
}

}  // namespace hush
