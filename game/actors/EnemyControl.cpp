#include "game/actors/EnemyControl.h"
