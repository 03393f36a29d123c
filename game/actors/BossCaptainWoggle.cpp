#include "game/actors/BossCaptainWoggle.h"

// Bodies to follow with the bosses.

void BossCaptainWoggle::Start() {}

void BossCaptainWoggle::Update() {}
