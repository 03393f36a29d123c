#include "game/actors/DoctorBoss.h"

// Bodies to follow with the bosses.

void DoctorBoss::Start() {}

void DoctorBoss::Update() {}
