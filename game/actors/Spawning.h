#pragma once
#include "engine/core/Templates.h"

class Enemy;
class LevelController;
class Player0;

// Spawning the level's actors into its registry. It stands above both the registry and the
// actors' classes, so the registry needs none of them and every actor may ask it what it holds.

/// Creates the player under the registry's characterPoint at local (0, 0, 0) and registers it.
Player0* AddPlayer(LevelController& level, const hush::Template& player0);
/// Creates count companions, each with its own destination marker, and registers them.
void AddAi(LevelController& level, const hush::Template& aiPlayer, int count);
/// Creates a monster at a random walkable point away from the player's start, with its own
/// marker, and registers it.
void AddMonster(LevelController& level, const hush::Template& enemy);
/// Creates a dummy boss at a random walkable point, following parent (not registered).
void AddDummyBoss(LevelController& level, const hush::Template& dummyBoss, Enemy* parent);
