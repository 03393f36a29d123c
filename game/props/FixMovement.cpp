/*
 * Steps the position by direction times frame time, whatever the frame rate.
 */
#include "game/props/FixMovement.h"

#include "engine/core/Time.h"

void FixMovement::Update() { transform().SetPosition(transform().position() + direction * hush::Time::deltaTime); }
