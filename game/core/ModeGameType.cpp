/*
 * Converts modes to and from their names through one table indexed by enumeration value, so its
 * order must follow the enum.
 */
#include "game/core/ModeGameType.h"

#include <array>

namespace {
// Stored keys are built from these strings: respelling "Missionimpossible" would orphan that
// mode's saved unlock and counts.
constexpr std::array<const char*, kModeGameTypeCount> kModeGameTypeNames = {
    "BabyBirdRescue", "Missionimpossible", "BloodHunt", "RoomEscape",
    "MonsterChase",   "GiantSnailLook",    "MazeRunner", "Doors1000"};
}

std::string ModeGameTypeName(ModeGameType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kModeGameTypeCount ? kModeGameTypeNames[i] : std::to_string(i);
}

std::optional<ModeGameType> ModeGameTypeFromName(std::string_view name) {
  for (int i = 0; i < kModeGameTypeCount; ++i) {
    if (name == kModeGameTypeNames[i]) return static_cast<ModeGameType>(i);
  }
  return std::nullopt;
}
