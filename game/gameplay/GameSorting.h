#pragma once

/// Drawing order of the level's world renderers (sortingOrder; all on sorting layer 0), from the
/// floor up. Characters and monsters draw at kActors unless they say otherwise.
namespace GameSorting {
inline constexpr int kFloor = -100;
/// Rugs and flower beds: on the floor, under everything that stands.
inline constexpr int kFloorDecoration = -90;
/// Furniture that stands on the floor.
inline constexpr int kFurniture = -50;
/// Doors, cabinets, pipes, mission points and the start point.
inline constexpr int kProps = -40;
/// Characters, monsters, keys and captains.
inline constexpr int kActors = 0;
/// What hangs over the actors: tree tops, lamps, tall plants.
inline constexpr int kAbove = 20;
/// Effect bursts (the effect pool's own order).
inline constexpr int kEffects = 50;
}  // namespace GameSorting
