#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"

class BossCaptainWoggle;
class BossGrundleWexley;
class BossQuillara;
class BossTweezleBird;
class CameraTuto;
class Door;
class KeyLevel;
class Machine;
class MissionInLevel;
class StartLevelPoint;
class TouchPad;

/// The tutorial scene's introduction and its level, taught one step at a time: walk with the stick,
/// open the shut door with the use button, hide in the cupboard from the monster that wakes behind
/// it, fetch the bird in the garden and carry it home. There is no count-down; a catch puts the
/// player back at the start of the hiding step. The introduction hides the stick, shows the bird
/// and its arrow, then gives the stick back.
class TutorialSceneManager : public hush::Component {
 public:
  /// What the player is learning now; each step ends with what its line asks for.
  enum class Stage { Intro, Walk, OpenDoor, Hide, Hidden, StepOut, FindBird, CarryHome, Home };

  /// The analog stick; taken from its level before the first frame.
  hush::Ref<TouchPad> joyStick;
  /// The tutorial's key.
  hush::Ref<KeyLevel> keyLevel;
  /// The tutorial's start point (scene reference).
  hush::Ref<StartLevelPoint> targetKeyLevel;
  hush::Ref<BossTweezleBird> bossTweezleBird;
  int missionIngameName = 0;
  hush::Ref<BossQuillara> bossQuillara;
  hush::Ref<BossGrundleWexley> bossGrundleWexley;

  // Not the designer's fields: how the tutorial places its bird and its monster in the layout
  // the game controller made from the tutorial's map, and where the player is in it.
  /// The bird (a KeyLevel template).
  hush::Template keyTemplate;
  /// The monster (a BossTweezleBird template).
  hush::Template monsterTemplate;
  /// Room whose middle the bird waits in.
  std::string keyRoom = "Garden";
  /// Room whose middle the monster sleeps in.
  std::string monsterRoom = "Shed";
  /// Shown over the sleeping monster (optional); it goes while the monster is up.
  hush::Ref<hush::GameObject> sleepMark;
  /// The monster's top speed, well under a walking player's.
  float monsterSpeed = kMonsterSpeed;
  /// Whether the monster is up (hunting, or walking back to its bed).
  bool monsterAwake = false;
  /// The step the player is at.
  Stage stage = Stage::Intro;
  /// The monster caught the player at the hiding step, which then started again.
  bool caught = false;
  /// The door the player learns to open: the layout's one shut door.
  hush::Ref<Door> door;
  /// Where the monster sleeps.
  glm::vec3 bed{0.0f};

  /// Takes the stick, starts TutoLevel0 and the level's set-up.
  void Start() override;
  /// Moves the player on from step to step, and the monster with it.
  void Update() override;
  /// The introduction routine.
  hush::Routine TutoLevel0();
  /// Once the player stands in the level: the bird, the start point's one nest, the HUD's goal of
  /// one, the sleeping monster, the door; the level's task points go (the tutorial teaches the
  /// birds).
  hush::Routine SetUpLevel();
  /// The monster gets up and, after wakeSeconds, hunts.
  void WakeMonster(float wakeSeconds = kWakeSeconds);
  /// The monster stops hunting and walks up to a place to sniff there (the hidden player's).
  void SniffAt(glm::vec3 place);
  /// The monster stops hunting and walks back to its bed.
  void SendMonsterToBed();
  /// The monster lies down in its bed, asleep.
  void PutMonsterToSleep();
  /// A catch: after a moment the player stands again at the start of the hiding step and the
  /// monster, back in its bed, wakes again.
  hush::Routine PutBackAfterCatch();
  /// Where a catch puts the player back: just inside the door, in the hall.
  glm::vec3 HideStepStart() const;

  /// Seconds before the camera swings to the key.
  static constexpr float kShowKeyDelaySeconds = 0.85f;
  /// Seconds the camera stays on the key.
  static constexpr float kShowKeySeconds = 0.8f;
  /// The tutorial monster's speed, world units per second: a player at three quarters of the
  /// stick walks away from it at more than one unit a second.
  static constexpr float kMonsterSpeed = 2.6f;
  /// Seconds between the monster waking and its first look for someone to hunt: time to read
  /// the line that says it woke and to start for the cupboard, three units from the door.
  static constexpr float kWakeSeconds = 3.0f;
  /// World units the player walks before the walking step is done.
  static constexpr float kWalkedUnits = 1.0f;
  /// How far past the doorway's middle the player has gone into the hall once through it.
  static constexpr float kThroughDoorUnits = 0.6f;
  /// The monster is in bed once this near its middle, world units.
  static constexpr float kInBedUnits = 1.0f;
  /// Seconds the catch shows before the player stands again.
  static constexpr float kCaughtSeconds = 1.5f;
  /// A monster this near the hidden player has come up to the cupboard, world units.
  static constexpr float kSniffUnits = 2.5f;
  /// Seconds it sniffs there before it turns back to bed, and the longest it walks up first.
  static constexpr float kSniffSeconds = 1.5f;
  static constexpr float kLongestWalkUpSeconds = 6.0f;
  /// Seconds before a monster on its way back turns round on a player who came out too soon.
  static constexpr float kTurnRoundSeconds = 0.5f;

 private:
  // The level's camera switcher, or null.
  CameraTuto* Cameras() const;
  void WalkMonsterTo(glm::vec3 place);
  glm::vec3 spawn_{0.0f};
  bool spawnKnown_ = false;
  // While the player hides: the monster has sniffed and is on its way back to bed; seconds it
  // has spent walking up, and sniffing near the cupboard.
  bool headingToBed_ = false;
  float walkUpSeconds_ = 0.0f;
  float sniffSeconds_ = 0.0f;
};
