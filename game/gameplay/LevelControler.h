#pragma once
#include "engine/core/Component.h"

/// The level layout's registry and spatial queries.
class LevelControler : public hush::Component {
 public:
  /// The current level's controller (the newest one).
  static inline LevelControler* instance = nullptr;
  /// Whether StopAll ran.
  bool stopped = false;

  void Awake() override;
  void OnDestroy() override;
  /// Stops every monster and every character.
  void StopAll();
};
