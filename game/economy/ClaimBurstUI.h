#pragma once
#include "engine/core/Component.h"

/// A burst of stars that pops out and turns once each time its object is shown (a claimed
/// reward). It hides itself when done, ready for the next claim.
class ClaimBurstUI : public hush::Component {
 public:
  /// Length of the pop, real seconds.
  float seconds = 0.6f;
  /// Degrees it turns while popping.
  float turnDegrees = 60.0f;

  void OnEnable() override;
};
