/*
 * Builds the circle as one piece, its centre mapped through toBody; without a positive radius it
 * adds nothing.
 */
#include "engine/physics/CircleCollider2D.h"

namespace hush {

void CircleCollider2D::BuildPieces(const glm::mat3& toBody, float radiusScale,
                                   std::vector<Piece>& out) const {
  if (radius <= 0.0f) return;
  Piece p;
  p.circle = true;
  p.center = glm::vec2(toBody * glm::vec3(offset, 1.0f));
  p.radius = radius * radiusScale;
  out.push_back(p);
}

}  // namespace hush
