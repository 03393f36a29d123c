#include "game/actors/TrackEntryData.h"
