#include "game/actors/CharacterStraw.h"
