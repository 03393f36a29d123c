#pragma once
#include "engine/core/Component.h"

class LevelControler;

/// The gameplay scene's controller. The static targetMode picks its parameter entry.
class GameController : public hush::Component {
 public:
  /// The controller of the current gameplay scene (the newest one).
  static inline GameController* gameController = nullptr;
  /// Index into the parameter table; -1 until a mode 0 to 3 was started.
  static inline int targetMode = -1;

  /// The current level layout's controller.
  LevelControler* levelControler = nullptr;

  void Awake() override;
  void OnDestroy() override;
  /// Revives the player after a revive offer was paid.
  void RevivePlayer();
  /// Adds extra time to the count-down.
  void AddTime();

  /// Seconds added by AddTime.
  static constexpr float kExtraTimeSeconds = 15.0f;
  /// Count-down in seconds (filled by the level set-up).
  float timeRemaining = 0.0f;
  /// Number of revives so far.
  int revives = 0;
};
