/*
 * Keeps the latest speeds and key flag it is given, each call replacing the previous values;
 * HaseTube is the false case of HaseTubeCheck, so both share one path.
 */
#include "game/actors/CharacterAnimationController.h"

// Bodies to follow with the characters.

void CharacterAnimationController::SetMove(float speed, float xSpeed) {
  _speed = speed;
  _xSpeed = xSpeed;
}

void CharacterAnimationController::SetAnimation(const std::string&) {}

void CharacterAnimationController::UpdateSkin(const std::string&) {}

void CharacterAnimationController::HaseKey(bool key, int) { _key = key; }

void CharacterAnimationController::HaseTube() { HaseTubeCheck(false); }

void CharacterAnimationController::HaseTubeCheck(bool) {}

void CharacterAnimationController::Die() {}

void CharacterAnimationController::Stun() {}
