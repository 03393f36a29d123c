#include "game/actors/Character.h"

// Bodies to follow with the characters.

void Character::Die() {}

void Character::HitDummy() {}

void Character::StartMove() { isMove = true; }

void Character::StopMove() { isMove = false; }

void Character::Stop() {}

void Character::OnTriggerEnter2D(hush::Collider2D*) {}

void Character::InteractWithDoor(Door*) {}

void Character::OnCollisionEnter2D(hush::Collision2D&) {}

void Character::AddAnimationEvent() {}

void Character::HandleEvent(const hush::SkeletonEvent&) {}

hush::Routine Character::StopStun() { co_return; }
