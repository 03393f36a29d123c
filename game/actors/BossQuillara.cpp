#include "game/actors/BossQuillara.h"
