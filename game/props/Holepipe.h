#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/props/ICabinet.h"

namespace hush {
class SpriteRenderer;
}
class AudioObjectController;

/// A pipe opening to hide in; its trigger collider is tagged "Holepipe".
class Holepipe : public ICabinet {
 public:
  Holepipe();

  hush::Ref<AudioObjectController> audioController;
  hush::Ref<hush::SpriteRenderer> holepipe;
  hush::Sprite closeState;
  hush::Sprite openState;
  /// The occupied flag (State).
  bool stateHolepipe = false;

  /// Shows the look of the designer's start state, silently.
  void Start() override;
  bool State() const override { return stateHolepipe; }
  void Close() override;
  void Open() override;
  /// Pipes offer no hiding in the missions goal.
  bool HidesInMissionGoal() const override { return false; }
};
