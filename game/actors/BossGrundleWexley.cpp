#include "game/actors/BossGrundleWexley.h"
