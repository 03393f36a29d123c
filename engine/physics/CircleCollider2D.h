#pragma once
#include "engine/physics/Collider2D.h"

namespace hush {

/// A circle collider.
class CircleCollider2D : public Collider2D {
 public:
  /// Radius in the object's local units (scaled by the larger of the object's two scales).
  float radius = 0.5f;

 protected:
  void BuildPieces(const glm::mat3& toBody, float radiusScale,
                   std::vector<Piece>& out) const override;
  bool ShapeAsRemembered() const override { return radius == builtRadius_; }
  void RememberShape() override { builtRadius_ = radius; }

 private:
  float builtRadius_{};
};

}  // namespace hush
