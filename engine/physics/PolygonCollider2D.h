#pragma once
#include "engine/physics/Collider2D.h"

namespace hush {

/// A polygon collider. A convex outline of up to eight corners is one piece; a longer or
/// concave outline is cut into triangles. The outline must not cross itself.
class PolygonCollider2D : public Collider2D {
 public:
  /// Corners in the object's local units, in order round the outline.
  std::vector<glm::vec2> points;

 protected:
  void BuildPieces(const glm::mat3& toBody, float radiusScale,
                   std::vector<Piece>& out) const override;
  bool ShapeAsRemembered() const override { return points == builtPoints_; }
  void RememberShape() override { builtPoints_ = points; }

 private:
  std::vector<glm::vec2> builtPoints_{};
};

}  // namespace hush
