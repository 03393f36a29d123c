#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/Usable.h"

namespace hush {
class AnimatedSkeleton;
class Collider2D;
class Rigidbody2D;
class Text;
struct SkeletonEvent;
}  // namespace hush
class AudioObjectController;
class CharacterAnimationController;
class ICabinet;
class LevelController;
class MissionInLevel;

/// Base of every walking person in a level (the player and the companions): the state flags the
/// rest of the game reads, the carried item, the mission being worked on, and the common
/// reactions (dying, being stunned by a dummy, footsteps). Whatever usable prop it walks into
/// says what it offers this character, and the character takes it (Reach). Fields marked
/// "level data" are designer data that no behaviour reads.
class Character : public hush::Component, public PropUser {
 public:
  /// The body the character moves with.
  hush::Ref<hush::Rigidbody2D> rb2D;
  /// Source of animation events and of the "stun" duration.
  hush::Ref<hush::AnimatedSkeleton> skeletonAnimation;
  /// Plays this character's sounds by name.
  hush::Ref<AudioObjectController> audioControl;
  /// Drives the body's animations and skins.
  hush::Ref<CharacterAnimationController> animationControl;
  int currentRoomTarget = 0;
  int currentMode = 0;
  int idSkin = 0;
  int stateAnim = 0;
  glm::vec2 radiusAttack{0.0f};
  glm::vec2 radiusDetect{0.0f};
  /// The character may move.
  bool isMove = true;
  bool isCarry = false;
  /// Dead, or inside the protection time after a revive.
  bool isDead = false;
  /// The level was won by this character.
  bool isWin = false;
  bool isLose = false;
  /// Stunned by a dummy.
  bool isStunned = false;
  uint32_t layerWall = 0;
  bool isAttack = false;
  std::vector<hush::Ref<hush::Component>> targetInViewRadius;
  std::vector<hush::Ref<hush::Component>> listTargetAttack;
  /// The mission this character is working on.
  hush::Ref<MissionInLevel> listMission;
  hush::Ref<hush::Component> targetAction;
  /// The carried item: a KeyLevel, a BossCaptainWoggle, or (companions) the MissionInLevel
  /// being worked on.
  hush::Ref<hush::Component> keyDrop;
  /// Hidden in a cabinet or pipe.
  bool isCabinetHide = false;
  /// Seconds left in which no monster picks this character as its target or catches it.
  float spareSeconds = 0.0f;
  /// The hiding place in use.
  hush::Ref<ICabinet> cabinetItem;
  float plusSpeed = 0.0f;
  float percentAnimSpeed = 0.0f;

  /// Whether a monster may pick this character as its target and catch it: alive, not the
  /// winner of the level (in the moment before its win panel), out in the open and not spared.
  bool Catchable() const { return !isDead && !isWin && !isCabinetHide && !Spared(); }
  /// Whether the character is inside its grace (spareSeconds).
  bool Spared() const { return spareSeconds > 0.0f; }
  /// The nearest catchable character of level's, and its distance (the largest float when there
  /// is none); on a tie the earlier one in its listCharacter.
  static Character* CloseTo(const LevelController& level, glm::vec3 position, float& distance);
  /// A uniformly chosen existing character of level's, or null.
  static Character* RandomOf(const LevelController& level);
  /// Dies and drops what it carries.
  virtual void Die();
  /// Stunned for the length of the "stun" animation.
  virtual void HitDummy();
  /// May move again.
  virtual void StartMove();
  /// Stands still.
  virtual void StopMove();
  /// Ends all activity of this character (end of the level).
  virtual void Stop();
  /// Entering a usable prop's use area reaches the prop.
  void OnTriggerEnter2D(hush::Collider2D* other) override;
  /// Takes what prop offers this character now: used at once on reach, or put on the use button.
  void Reach(Usable& prop);
  /// A dummy on the "Dummy" layer explodes and stuns the character.
  void OnCollisionEnter2D(hush::Collision2D& collision) override;

  /// Subscribes HandleEvent to the skeleton's animation events.
  void AddAnimationEvent();
  /// "footstep" plays "CharacterFootStep".
  void HandleEvent(const hush::SkeletonEvent& e);

  /// Stops hearing the skeleton's events.
  void OnDestroy() override;

  /// A companion: it has no use button.
  bool IsPlayer() const override { return false; }
  bool IsHidden() const override { return isCabinetHide; }
  hush::Component* Carried() const override { return keyDrop.Get(); }
  CharacterAnimationController* Animation() const override;
  /// Sets keyDrop.
  void PickUp(hush::Component& item) override { keyDrop = &item; }
  /// Clears keyDrop.
  void Deliver() override { keyDrop.Reset(); }
  /// Companions do not hide.
  void HideIn(ICabinet&) override {}
  /// Sets listMission.
  void TakeUp(MissionInLevel& mission) override;

 protected:
  /// Shows what prop offers on the use button; only the player has one.
  virtual void OfferButton(Usable& prop, UseOffer offer) { (void)prop, (void)offer; }
  /// Waits for the "stun" animation, then moves again unless dead.
  hush::Routine StopStun();
  /// Plays a sound key on this character's speaker, if it has one.
  void Play(const std::string& sound);
  /// Dead and not revived: the body handles no contacts. (A revived player still counts as
  /// dead for a while, but walks.) Without this the body would pick up the very bird it
  /// dropped, which lands under it.
  bool LyingDead() const;

 private:
  hush::Ref<hush::AnimatedSkeleton> eventSource_;
  int eventSubscription_ = -1;
};
