#pragma once
#include <string_view>

/// The goal of a level (the game controller's `ModeId`).
enum class ModeId {
  /// Six level keys (birds) are carried to the start point.
  BabyBird = 0,
  /// Six captains are carried to the gathering point.
  CaptainWoggle = 1,
  /// Every mission point of the level is completed.
  Mission = 2,
};

/// Number of goals.
constexpr int kModeIdCount = 3;

/// The enumeration name ("BabyBird", "CaptainWoggle", "Missioin").
std::string_view ModeIdName(ModeId id);
/// The goal with that enumeration name; false when there is none.
bool ModeIdFromName(std::string_view name, ModeId& out);
