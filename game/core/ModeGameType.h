#pragma once
#include <optional>
#include <string>
#include <string_view>

/// The game modes; their names are part of stored keys.
enum class ModeGameType {
  BabyBirdRescue = 0,
  MissionImpossible = 1,
  BloodHunt = 2,
  RoomEscape = 3,
  MonsterChase = 4,
  GiantSnailLook = 5,
  MazeRunner = 6,
  Doors1000 = 7,
};

/// Number of modes.
constexpr int kModeGameTypeCount = 8;

/// The enumeration name ("BabyBirdRescue"...).
std::string ModeGameTypeName(ModeGameType type);
/// The mode with that enumeration name, if any.
std::optional<ModeGameType> ModeGameTypeFromName(std::string_view name);
