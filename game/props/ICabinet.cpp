#include "game/props/ICabinet.h"
