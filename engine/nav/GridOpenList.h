#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace hush {

/// The open list of a grid search: a radix heap over 64-bit keys. A search with a consistent
/// heuristic takes keys out in rising order, which is all a radix heap needs; pushing costs a
/// bucket number and an append, and each entry is moved to a lower bucket only a few times
/// before it is taken. An entry pushed with a key below the last one taken (a tie broken the
/// other way, a rounding in the last bit) counts as equal to it and comes out first: the most
/// recent of equal entries is taken first.
class GridOpenList {
 public:
  /// One open node: its key, cell index and padded coordinates.
  struct Entry {
    uint64_t key;
    int32_t node;
    uint16_t x;
    uint16_t y;
  };

  /// Empties the list, keeping its storage.
  void Clear() {
    buckets_[0].clear();
    for (uint64_t m = occupied_; m != 0; m &= m - 1) buckets_[std::countr_zero(m) + 1].clear();
    occupied_ = 0;
    last_ = 0;
  }
  /// Whether no entry is left.
  bool Empty() const { return buckets_[0].empty() && occupied_ == 0; }
  /// Adds an entry.
  void Push(const Entry& entry) {
    const int b = BucketOf(entry.key);
    buckets_[b].push_back(entry);
    if (b > 0) occupied_ |= uint64_t{1} << (b - 1);
  }
  /// Takes out an entry of the smallest key; the list must not be empty.
  Entry Pop() {
    if (buckets_[0].empty()) Refill();
    Entry e = buckets_[0].back();
    buckets_[0].pop_back();
    return e;
  }
  /// The entry Pop would take next, if it is already known without work; else null.
  const Entry* Next() const { return buckets_[0].empty() ? nullptr : &buckets_[0].back(); }

 private:
  int BucketOf(uint64_t key) const { return key <= last_ ? 0 : 64 - std::countl_zero(key ^ last_); }
  void Refill();

  std::array<std::vector<Entry>, 65> buckets_;
  uint64_t occupied_ = 0;  // bit b - 1 set when bucket b (1 to 64) holds entries
  uint64_t last_ = 0;      // the key last taken out
};

}  // namespace hush
