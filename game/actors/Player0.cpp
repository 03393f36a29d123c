#include "game/actors/Player0.h"

// Bodies to follow with the player. (Die needs UIManager.OpenRevive, which the UI manager does
// not offer yet.)

void Player0::Start() {}

void Player0::Update() {}

void Player0::Die() { Character::Die(); }

void Player0::OnTriggerEnter2D(hush::Collider2D* other) { Character::OnTriggerEnter2D(other); }

void Player0::OnTriggerExit2D(hush::Collider2D*) {}

void Player0::InteractWithDoor(Door*) {}

void Player0::Revive() {}

void Player0::TryOpen(MissionInLevel*) {}

void Player0::HideInCabinet(ICabinet*) {}

void Player0::ExitInCabinet() {}

hush::Routine Player0::CanDieAfter3S() { co_return; }
