#pragma once
#include <glm/vec2.hpp>

/// The desktop's ways to steer the stick: arrow keys or WASD (and a game controller's D-pad),
/// or a game controller's left stick. Directions are y up, length 0 to 1.
class DesktopSteering {
 public:
  /// The keys' direction when any steering key is held, else the controller stick's.
  static glm::vec2 Direction();
  /// Held arrow, WASD and D-pad keys: unit length (diagonals too) or zero.
  static glm::vec2 KeyDirection();
  /// The controller's left stick with the dead zone taken out, rescaled so that just past the
  /// dead zone is a crawl and full deflection is 1.
  static glm::vec2 StickDirection();

  /// Fraction of the controller stick's travel ignored around its centre: worn sticks rest a
  /// little off-centre and must not walk the player on their own. The touch stick has none.
  static constexpr float kStickDeadZone = 0.2f;
};
