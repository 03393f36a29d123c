#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/props/ICabinet.h"

namespace hush {
class Collider2D;
class SpriteRenderer;
}  // namespace hush
class AudioObjectController;

/// A cabinet to hide in; its trigger collider is tagged "Cabinet".
class Cabinet : public ICabinet {
 public:
  Cabinet();

  /// Shows the cabinet.
  hush::Ref<hush::SpriteRenderer> sprDisplay;
  hush::Sprite openCabinet;
  hush::Sprite closeCabinet;
  /// The occupied flag (State); the designer sets the initial value.
  bool stateCabinet = false;
  hush::Ref<AudioObjectController> audioControl;

  /// Shows the look of the designer's start state, silently.
  void Start() override;
  bool State() const override { return stateCabinet; }
  void Close() override;
  void Open() override;
};
