/*
 * Computes a rectangle intersection from the larger minimum and the smaller maximum edges;
 * rectangles that merely touch give zero size.
 */
#include "engine/render/RenderTypes.h"

#include <algorithm>

namespace hush {

RectF RectF::Intersect(const RectF& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace hush
