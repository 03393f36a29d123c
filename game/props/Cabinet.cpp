#include "game/props/Cabinet.h"

// Bodies to follow with the props.

void Cabinet::Close() { stateCabinet = true; }

void Cabinet::Open() { stateCabinet = false; }
