/*
 * Gives culling a world-space box around the sprite's quad, worked out again only when an input
 * changes, and submits the sprite for drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include <glm/vec4.hpp>

namespace hush {

RectF SpriteRenderer::WorldBounds() const {
  if (!sprite.valid()) return {};
  glm::vec2 s = (size.x != 0.0f || size.y != 0.0f) ? size : sprite.WorldSize();
  const uint64_t stamp = transform().WorldStamp();
  // Whatever else the box comes to depend on must join this test, or a stale box is returned.
  if (stamp == boundsStamp_ && s == boundsSize_ && sprite.pivot == boundsPivot_) return bounds_;
  boundsStamp_ = stamp;
  boundsSize_ = s;
  boundsPivot_ = sprite.pivot;
  glm::mat4 m = transform().LocalToWorldMatrix();
  float left = -sprite.pivot.x * s.x, bottom = -sprite.pivot.y * s.y;
  glm::vec2 lo(1e30f), hi(-1e30f);
  // Rotation can make any corner the extreme: a 2 x 1 quad turned 90 degrees gives a 1 x 2 box.
  for (glm::vec2 c : {glm::vec2(left, bottom), glm::vec2(left + s.x, bottom), glm::vec2(left, bottom + s.y),
                      glm::vec2(left + s.x, bottom + s.y)}) {
    glm::vec2 w(m * glm::vec4(c, 0.0f, 1.0f));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  bounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return bounds_;
}

void SpriteRenderer::Submit(DrawList& list) {
  list.AddSprite(sprite, transform().LocalToWorldMatrix(), color, flipX, flipY, size);
}

}  // namespace hush
