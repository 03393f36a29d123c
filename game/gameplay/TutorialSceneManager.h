#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"

class BossCaptainWoggle;
class BossGrundleWexley;
class BossQuillara;
class BossTweezleBird;
class KeyLevel;
class Machine;
class MissionInLevel;
class StartLevelPoint;
class TouchPad;

/// The tutorial scene's introduction and its level: once the scene's game controller has made the
/// layout and the player, one bird waits in the middle of the garden, the start point takes that
/// one bird, and a gentle monster sleeps in the shed until the bird is picked up. The
/// introduction hides the stick, shows the bird and its arrow, then gives the stick back.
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

  // Not the designer's fields: how the tutorial places its bird and its monster in the layout
  // the game controller made from the tutorial's map.
  /// The bird (a KeyLevel template).
  hush::Template keyTemplate;
  /// The monster (a BossTweezleBird template).
  hush::Template monsterTemplate;
  /// Room whose middle the bird waits in.
  std::string keyRoom = "Garden";
  /// Room whose middle the monster sleeps in.
  std::string monsterRoom = "Shed";
  /// Shown over the sleeping monster (optional); it goes when the monster wakes.
  hush::Ref<hush::GameObject> sleepMark;
  /// The monster's top speed, well under a walking player's.
  float monsterSpeed = kMonsterSpeed;
  /// Whether the monster has woken (the bird was picked up).
  bool monsterAwake = false;

  /// Takes the stick, starts TutoLevel0 and the level's set-up.
  void Start() override;
  /// Wakes the monster once the player carries the bird.
  void Update() override;
  /// The introduction routine.
  hush::Routine TutoLevel0();
  /// Once the player stands in the level: the bird, the start point's one nest, the HUD's goal of
  /// one, the sleeping monster; the level's task points go (the tutorial teaches the birds).
  hush::Routine SetUpLevel();
  /// The monster gets up and, after a breath, hunts.
  void WakeMonster();

  /// Seconds before the camera swings to the key.
  static constexpr float kShowKeyDelaySeconds = 0.85f;
  /// Seconds the camera stays on the key.
  static constexpr float kShowKeySeconds = 0.8f;
  /// The tutorial monster's speed, world units per second: a player at three quarters of the
  /// stick walks away from it at more than one unit a second.
  static constexpr float kMonsterSpeed = 2.6f;
  /// Seconds between the monster waking and its first look for someone to hunt: time to read
  /// the line that says it woke and to start for home.
  static constexpr float kWakeSeconds = 3.0f;
};
