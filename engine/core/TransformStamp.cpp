#include "engine/core/TransformStamp.h"

#include "engine/core/Transform.h"

namespace hush {

void TransformStamp::Take(const Transform& t) {
  int depth = 0;
  for (const Transform* p = &t; p; p = p->parent()) {
    if (depth == kMaxDepth) {
      depth_ = 0;  // too deep to record: always recompute
      return;
    }
    levels_[depth++] = {p, p->localPosition, p->localRotation, p->localScale};
  }
  depth_ = depth;
}

bool TransformStamp::Matches(const Transform& t) const {
  if (depth_ == 0) return false;
  const Transform* p = &t;
  for (int i = 0; i < depth_; ++i, p = p->parent()) {
    const Level& l = levels_[i];
    if (p != l.transform || p->localPosition != l.position || p->localRotation != l.rotation ||
        p->localScale != l.scale) {
      return false;
    }
  }
  return p == nullptr;  // and no parent added above the recorded root
}

}  // namespace hush
