#pragma once
#include "engine/physics/Collider2D.h"

namespace hush {

/// A rectangle collider.
class BoxCollider2D : public Collider2D {
 public:
  /// Width and height in the object's local units.
  glm::vec2 size{1.0f, 1.0f};

 protected:
  void BuildPieces(const glm::mat3& toBody, float radiusScale,
                   std::vector<Piece>& out) const override;
  bool ShapeAsRemembered() const override { return size == builtSize_; }
  void RememberShape() override { builtSize_ = size; }

 private:
  glm::vec2 builtSize_{};
};

}  // namespace hush
