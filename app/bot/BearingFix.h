#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

/// Where something out of sight lies, worked out from the bearings an arrow gave from several
/// places: the point nearest to every bearing line (least squares). One bearing, or bearings that
/// all run the same way, fix nothing; a point behind one of the places read from is no fix
/// either (the arrow pointed away from it).
class BearingFix {
 public:
  /// Bearings kept; older ones go first (a target may have moved a little).
  static constexpr size_t kMaxBearings = 8;
  /// A new bearing is kept only this far (units) from the last one kept: bearings read from
  /// one spot add nothing.
  static constexpr float kMinBaselineUnits = 1.0f;
  /// Bearings must differ by about this much (degrees) to fix a point.
  static constexpr float kMinSpreadDegrees = 6.0f;

  /// Adds a bearing: from a place, a unit direction.
  void Add(glm::vec2 from, glm::vec2 direction);
  /// The fix, if the bearings give one.
  std::optional<glm::vec2> Estimate() const;
  /// Drops every bearing.
  void Clear() { bearings_.clear(); }
  /// Number of bearings kept.
  size_t Count() const { return bearings_.size(); }

 private:
  struct Bearing {
    glm::vec2 from;
    glm::vec2 direction;
  };
  std::vector<Bearing> bearings_;
};
