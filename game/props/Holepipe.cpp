#include "game/props/Holepipe.h"

// Bodies to follow with the props.

void Holepipe::Close() { state_holepipe = true; }

void Holepipe::Open() { state_holepipe = false; }
