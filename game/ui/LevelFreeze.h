#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PanelUI;

/// Holds a level still while the player looks at its pause panel or its settings panel: the
/// game's time scale is 0 while either is open and comes back as it was when both are closed
/// (or when the level goes). The ad offers do not freeze anything: their count-downs run on the
/// level's time. Panels animate on real time, so they keep working over the frozen level.
class LevelFreeze : public hush::Component {
 public:
  /// The pause panel and the settings panel of the UI canvas (found at Start when left empty).
  hush::Ref<PanelUI> pausePanel;
  hush::Ref<PanelUI> settingsPanel;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Whether the level is held still now.
  bool frozen() const { return _frozen; }

 private:
  void Release();
  bool _frozen = false;
  float _savedTimeScale = 1.0f;
};
