#include "game/actors/ColliderAttack.h"
