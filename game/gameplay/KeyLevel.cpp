#include "game/gameplay/KeyLevel.h"

// Body to follow with the level goals.

void KeyLevel::UpdateKey() {}
