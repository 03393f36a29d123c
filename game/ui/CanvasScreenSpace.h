#pragma once
#include "engine/core/Component.h"

/// The screen-space layer of a level (stick and HUD); hides while any popup panel is open. The
/// newest one is the session's (Session::Find<CanvasScreenSpace>).
class CanvasScreenSpace : public hush::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  /// Hides the layer.
  static void Close();
  /// Shows the layer again (a closing panel calls it once no other popup panel is open).
  static void Open();
};
