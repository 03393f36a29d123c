#include "game/actors/PlayerChildAI.h"
