/*
 * Maps goals to names and back by table position.
 */
#include "game/core/ModeId.h"

namespace {
// Names are compared exactly, so data must spell the third goal "Missioin".
constexpr std::string_view kModeIdNames[kModeIdCount] = {"BabyBird", "CaptainWoggle", "Missioin"};
}

std::string_view ModeIdName(ModeId id) {
  int i = static_cast<int>(id);
  return i >= 0 && i < kModeIdCount ? kModeIdNames[i] : std::string_view("Unknown");
}

// On failure out keeps the caller's value.
bool ModeIdFromName(std::string_view name, ModeId& out) {
  for (int i = 0; i < kModeIdCount; ++i) {
    if (kModeIdNames[i] == name) {
      out = static_cast<ModeId>(i);
      return true;
    }
  }
  return false;
}
