#include "game/actors/BossRunMode.h"
