#pragma once
#include "engine/render/Renderer.h"

/// Drawing order of the level's world renderers (sortingOrder; all on sorting layer 0), from the
/// floor up.
namespace GameSorting {
inline constexpr int kFloor = -100;
/// Rugs and flower beds: on the floor, under everything that stands.
inline constexpr int kFloorDecoration = -90;
/// Marks painted on the floor under a body (the player's ring): over rugs, under furniture.
inline constexpr int kFloorMarks = -80;
/// Furniture that stands on the floor.
inline constexpr int kFurniture = -50;
/// Doors, cabinets, pipes, mission points and the start point.
inline constexpr int kProps = -40;
/// Characters, monsters, dummies, the doctor, captains and birds: every body that walks or
/// stands among the others. An order of its own (nothing else draws at it), where bodies sort
/// by their feet's height so the one lower on the screen is in front.
inline constexpr int kActors = 10;
/// What hangs over the actors: tree tops, lamps, tall plants.
inline constexpr int kAbove = 20;
/// Effect bursts (the effect pool's own order).
inline constexpr int kEffects = 50;
/// Signs over the bodies (a hunting monster's mark): over everything in the world.
inline constexpr int kSigns = 60;

/// Puts a body among the actors, sorted by where it stands.
inline void StandAmongActors(hush::Renderer& body) {
  body.sortingOrder = kActors;
  body.sortByFeet = true;
}
}  // namespace GameSorting
