#pragma once
#include "game/actors/Enemy.h"

/// A mode boss that hunts like every monster.
class BossTweezleBird : public Enemy {};
