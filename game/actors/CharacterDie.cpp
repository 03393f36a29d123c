#include "game/actors/CharacterDie.h"
