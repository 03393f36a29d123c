#pragma once
#include <utility>
#include <vector>

#include "engine/core/Random.h"

/// List helpers.
class ListUtility {
 public:
  /// Shuffles in place, every order equally likely; returns the same list.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int index = 0; index < n; ++index) {
      int idx = hush::Random::Range(index, n);
      std::swap(list[index], list[idx]);
    }
    return list;
  }
};
