#include "game/actors/BossTweezleBird.h"
