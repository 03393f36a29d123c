#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hush {

class Transform;

/// A record of a transform's local values and those of every parent above it, so a system that
/// derives something costly from the world pose (a collider's shape in the world) can tell
/// cheaply whether the pose may have changed since. Matching means no value of the chain and no
/// parent changed; chains deeper than kMaxDepth are never recorded and so never match.
class TransformStamp {
 public:
  /// Deepest chain (the transform and its parents) a stamp records.
  static constexpr int kMaxDepth = 4;

  /// Records the chain as it is now.
  void Take(const Transform& t);
  /// Whether the chain is exactly as recorded.
  bool Matches(const Transform& t) const;
  /// Forgets the record: the next Matches fails.
  void Clear() { depth_ = 0; }

 private:
  struct Level {
    const Transform* transform = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  Level levels_[kMaxDepth];
  int depth_ = 0;  // 0: nothing recorded
};

}  // namespace hush
