/*
 * Start hands its work to Setup.
 */
#include "game/gameplay/StartLevelPoint.h"

// Bodies to follow with the level goals.

void StartLevelPoint::Start() { Setup(); }

void StartLevelPoint::Setup() {}

void StartLevelPoint::SetModePointWoggle(bool, int) {}

void StartLevelPoint::DeCollectAll() {}

void StartLevelPoint::CollectLevelKey(KeyLevel*) {}

void StartLevelPoint::CollectCapitanWoggle(BossCaptainWoggle*) {}

// The co_return makes this a coroutine, so the caller gets a real Routine that finishes without
// waiting.
hush::Routine StartLevelPoint::RunWin() { co_return; }
