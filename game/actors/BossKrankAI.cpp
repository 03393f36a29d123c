#include "game/actors/BossKrankAI.h"
