#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/actors/BossType.h"

namespace hush {
class AnimatedSkeleton;
}
class AudioObjectController;
class Character;

/// What every monster shares: its skeleton, its sounds, the victim being caught, the attack with
/// its timed kill check, and the movement animation and facing from its velocity. Fields marked
/// "level data" are designer data that no behaviour reads.
class EnemyBase : public hush::Component {
 public:
  /// The monster's body; animations "idle", "walk", "run", "attack".
  hush::Ref<hush::AnimatedSkeleton> skeletonAnimation;
  /// Plays the attack sound.
  hush::Ref<AudioObjectController> audioControl;
  /// The victim of the attack in progress.
  hush::Ref<Character> characterCaught;
  BossType typeBoss = BossType::None;
  int stateAnim = 0;
  int state_machine = 0;
  /// An attack is in progress; the monster does nothing else meanwhile.
  bool isAttack = false;
  bool isWin = false;
  bool isLose = false;
  int currentMode = 0;
  bool isCarry = false;
  glm::vec2 radiusAttack{0.0f};
  glm::vec2 radiusDetect{0.0f};
  /// The agent's maximum speed, world units per second.
  float currentSpeed = 0.0f;
  float plusSpeed = 0.0f;
  std::vector<hush::Ref<hush::Component>> targetInViewRadius;
  std::vector<hush::Ref<hush::Component>> listTargetAttack;
  hush::Ref<hush::Component> targetAction;
  uint32_t layerWall = 0;
  float percentAnimSpeed = 0.0f;
  /// The body faces right (positive horizontal scale).
  bool _right = true;
  /// Sound key of the attack; one key serves every monster unless its template names its own.
  std::string attackSound = "BossCreepmireAttack";
  /// A caught character still this close at the kill check dies, world units.
  float killDistance = kKillDistance;

  /// Movement animation by speed and facing by the sign of xSpeed.
  void SetMove(float speed, float xSpeed);
  /// Starts the catch of a character.
  void StartAttack(Character* character);
  /// Does nothing.
  void StartAnimEvent() {}

  /// Default killDistance: a victim that got two body widths away at the kill check escaped.
  static constexpr float kKillDistance = 2.0f;
  /// The kill check comes at this fraction of the attack animation: the window in which a
  /// victim can still duck into a hiding place or break away.
  static constexpr float kKillCheckFraction = 0.1f;

 protected:
  /// The attack's timed kill check and its end.
  hush::Routine StopAttack();
};
