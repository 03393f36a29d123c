#include "game/props/Machine.h"
