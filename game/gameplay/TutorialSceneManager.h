#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BossCaptainWoggle;
class BossGrundleWexley;
class BossQuillara;
class BossTweezleBird;
class KeyLevel;
class Machine;
class MissionInLevel;
class StartLevelPoint;
class TouchPad;

/// The tutorial scene's introduction: the stick hides, the camera shows the key and its arrow,
/// then returns to the player and the stick comes back.
class TutorialSceneManager : public hush::Component {
 public:
  /// The analog stick; taken from TouchPad::instance before the first frame.
  hush::Ref<TouchPad> joyStick;
  /// The tutorial's key.
  hush::Ref<KeyLevel> keyLevel;
  /// The tutorial's start point (scene reference).
  hush::Ref<StartLevelPoint> targetKeyLevel;
  hush::Ref<BossTweezleBird> bossTweezleBird;
  int missionIngameName = 0;
  hush::Ref<MissionInLevel> missionIngameControl;
  int activeMission = 0;
  hush::Ref<BossQuillara> bossQuillara;
  hush::Ref<Machine> machineController;
  hush::Ref<hush::GameObject> groundBoundObject;
  hush::Ref<hush::GameObject> lineTutorialObj;
  hush::Ref<hush::GameObject> gateTrans;
  hush::Ref<BossCaptainWoggle> bossCaptainWoggle;
  hush::Ref<BossGrundleWexley> bossGrundleWexley;

  /// Takes the stick and starts TutoLevel0.
  void Start() override;
  /// The introduction routine.
  hush::Routine TutoLevel0();

  /// Seconds before the camera swings to the key.
  static constexpr float kShowKeyDelaySeconds = 0.85f;
  /// Seconds the camera stays on the key.
  static constexpr float kShowKeySeconds = 0.8f;
};
