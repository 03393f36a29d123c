#include "game/gameplay/Room.h"
