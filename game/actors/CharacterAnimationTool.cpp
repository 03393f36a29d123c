#include "game/actors/CharacterAnimationTool.h"
