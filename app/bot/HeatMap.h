#pragma once
#include <string>
#include <vector>

#include "app/bot/RunRecord.h"

class LevelMap;
namespace hush {
struct Image;
}

/// The catch map: every layout played, drawn as a plan (floor, walls, doors, hiding places,
/// mission points, the start point) with a glow where characters were caught, red for the
/// player and orange for companions, so a designer sees the unfair corners at a glance. The
/// glow is scaled over all layouts alike, so the layouts compare.
namespace HeatMap {

/// Pixels per world unit of the plans.
inline constexpr int kPixelsPerUnit = 16;

/// One layout's plan with its catches (title strip not included).
hush::Image DrawLayout(const LevelMap& map, const std::vector<CatchSpot>& catches, float glowScale);
/// Every layout the runs played, side by side with a title over each, into one PNG; false,
/// with one error line naming the file, when it cannot be written.
bool Write(const std::string& path, const std::vector<RunRecord>& runs);

}  // namespace HeatMap
