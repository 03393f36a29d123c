#include "game/actors/PlayerAI.h"

// Bodies to follow with the companions.

void PlayerAI::StartMove() { Character::StartMove(); }

void PlayerAI::StopMove() { Character::StopMove(); }

void PlayerAI::Stop() { Character::Stop(); }

void PlayerAI::StartMove(hush::GameObject*) {}

hush::Routine PlayerAI::GetTarget(hush::Component*) { co_return; }

void PlayerAI::Update() {}
