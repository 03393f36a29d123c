#pragma once

/// The layer names, object classes and property names of level maps (see LevelMap.h).
namespace LevelObjectClasses {

// Layers.
inline constexpr const char* kTilesLayer = "tiles";
inline constexpr const char* kPointsLayer = "points";
inline constexpr const char* kPropsLayer = "props";
inline constexpr const char* kSpawnsLayer = "spawns";
inline constexpr const char* kRoomsLayer = "rooms";
inline constexpr const char* kDecorationLayer = "decoration";

// Classes.
inline constexpr const char* kStartPoint = "StartPoint";
inline constexpr const char* kMissionPoint = "MissionPoint";
inline constexpr const char* kEndPoint = "EndPoint";
inline constexpr const char* kDoor = "Door";
inline constexpr const char* kCabinet = "Cabinet";
inline constexpr const char* kHolepipe = "Holepipe";
inline constexpr const char* kMachine = "Machine";
inline constexpr const char* kSpawnArea = "SpawnArea";
inline constexpr const char* kRoom = "Room";
inline constexpr const char* kDecoration = "Decoration";
/// Decoration that moves by itself (layer "decoration", any shape: placed at its anchor).
inline constexpr const char* kDecoLamp = "DecoLamp";
inline constexpr const char* kDecoFan = "DecoFan";
inline constexpr const char* kDecoBalloon = "DecoBalloon";
/// The patrolling doctor (layer "spawns"): a polyline or polygon, its circuit; it starts at the
/// first vertex.
inline constexpr const char* kDoctorBoss = "DoctorBoss";

// Properties.
/// Tileset tiles: a wall tile, or a piece of furniture that blocks movement.
inline constexpr const char* kPropSolid = "solid";
/// Tileset tiles of the furniture tileset: drawn over the characters (lamps, plants that lean in).
inline constexpr const char* kPropAbove = "above";
/// MissionPoint: the task panel to open (MissionInLevel.missionIngameName).
inline constexpr const char* kPropMissionId = "missionIngameName";
/// MissionPoint: open a random task panel instead.
inline constexpr const char* kPropRandomMission = "randomMission";
/// MissionPoint: the point goes away once completed.
inline constexpr const char* kPropHide = "hide";
/// Door: starts open.
inline constexpr const char* kPropOpen = "open";
/// Cabinet: starts occupied (it cannot be entered).
inline constexpr const char* kPropOccupied = "occupied";

}  // namespace LevelObjectClasses
