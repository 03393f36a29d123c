#include "game/props/CanvasBoss.h"

// Bodies to follow with the HUD.

void CanvasBoss::Find(ModeId) {}

void CanvasBoss::Open() {}
