#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace hush {
class GameObject;
class Transform;
}  // namespace hush

/// The reward flight: a handful of coin (or crystal) sprites burst out of a point and then fly
/// into the currency counter, each with a pick-up sound as it turns towards the counter.
class PanelCoinEffect : public hush::Component {
 public:
  /// The sprites that fly; their number caps the count of one flight.
  std::vector<hush::Transform*> _effectCoin;
  /// Where the sprites land (the currency counter).
  hush::Transform* _targetCoin = nullptr;
  /// Speed of both legs of the flight, in the effect's own units per second (on the UI canvas:
  /// reference canvas units, whatever the screen size).
  float _effectSpeed = 1.0f;
  /// Largest burst radius, in the effect's own units.
  float _effectForce = 5.0f;
  /// Shown from the start of a flight until shortly after its last sprite has landed, so the
  /// sprites always land on a counter the player sees (optional; over dimmed panels and in
  /// levels the menu's own counter is hidden).
  hush::GameObject* _counter = nullptr;

  /// Every sprite starts invisible.
  void Awake() override;
  /// A flight of count sprites from a world position to the counter.
  void FromPositionToCoin(glm::vec3 position, int count, const std::string& sound);
  /// A flight of count sprites between two world positions; a new flight restarts the
  /// sprites it uses (their earlier landing and sound do not happen).
  void StartEffect(glm::vec3 startP, glm::vec3 targetP, int count, const std::string& sound);
  /// A flight of 20 from the effect's own position (for checking a scene's wiring).
  void TestFromCentreToCoin();

  /// Sprites still on their way.
  int InFlight() const { return _inFlight; }

 private:
  void Landed(hush::Transform* coin);
  void ShowCounter(bool show);
  int _inFlight = 0;
  std::vector<bool> _flying;
};
