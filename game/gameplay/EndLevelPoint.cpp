#include "game/gameplay/EndLevelPoint.h"
