#pragma once
#include <glm/vec2.hpp>

namespace hush {

/// Where the skeleton showcase goes and how big its UI preview is.
struct ShowcaseSpec {
  /// World point the showcase is centred on.
  glm::vec2 origin{0.0f, 0.0f};
  /// Adds a UI canvas with a skin preview that cycles through the player looks.
  bool withPreview = true;
};

/// A scene of the game's bodies for the engine sandbox and for screenshots: a character walking
/// back and forth with a bird on its back, a monster running after it, the six level-key birds,
/// the other monsters, the dummy, the doctor and the captain, and a skin preview on a canvas.
class SkeletonShowcase {
 public:
  /// Builds the showcase's objects into the current scene.
  static void Build(const ShowcaseSpec& spec = {});
};

}  // namespace hush
