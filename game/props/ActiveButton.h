#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/RenderTypes.h"
#include "game/ui/TaskReset.h"

/// A task device that succeeds once when pressed (its engine button's click calls Active).
class ActiveButton : public hush::Component, public TaskReset {
 public:
  /// Raised once, with _active, when the button is activated.
  hush::Event<hush::Color> OnActive;
  /// Raised with _deactivated on reset.
  hush::Event<hush::Color> OnReset;
  hush::Color _active{0.0f, 1.0f, 0.0f, 1.0f};
  hush::Color _deactivated{1.0f, 1.0f, 1.0f, 1.0f};
  /// Already activated.
  bool _isActive = false;

  /// Activates; a second call raises nothing.
  void Active();
  void Reset() override;
  void Complete() override {}
};
