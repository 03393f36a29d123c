#include "game/props/Door.h"

// Bodies to follow with the props.

void Door::Start() {}

void Door::Open() {}

void Door::Close() {}

void Door::OpenQuick() {}

void Door::PlaySound(const std::string&) {}
