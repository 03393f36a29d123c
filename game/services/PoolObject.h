#pragma once
#include <string>

#include "engine/core/Component.h"

/// A label on a pooled object: which pool it came from. No pool operation reads it.
class PoolObject : public hush::Component {
 public:
  std::string poolNameString;
  int index = 0;
};
