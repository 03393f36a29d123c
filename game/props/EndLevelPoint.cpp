#include "game/props/EndLevelPoint.h"
