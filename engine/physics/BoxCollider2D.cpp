/*
 * Builds the rectangle as one four-cornered piece, mapping each corner through toBody so that
 * rotation and uneven scale carry over; a size without area adds nothing.
 */
#include "engine/physics/BoxCollider2D.h"

namespace hush {

void BoxCollider2D::BuildPieces(const glm::mat3& toBody, float /*radiusScale*/,
                                std::vector<Piece>& out) const {
  glm::vec2 h = 0.5f * size;
  if (h.x <= 0.0f || h.y <= 0.0f) return;
  Piece p;
  const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  for (glm::vec2 c : corners) p.points[p.count++] = glm::vec2(toBody * glm::vec3(offset + c, 1.0f));
  out.push_back(p);
}

}  // namespace hush
