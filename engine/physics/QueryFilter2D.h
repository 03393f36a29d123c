#pragma once
#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace hush {

/// Which colliders a physics query may return.
struct QueryFilter2D {
  /// Layers to look at, one bit per layer.
  uint32_t layerMask = LayerMask::kEverything;
  /// Whether trigger colliders count.
  bool includeTriggers = true;
};

}  // namespace hush
