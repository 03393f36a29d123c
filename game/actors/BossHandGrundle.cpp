#include "game/actors/BossHandGrundle.h"
