#pragma once
#include <string>
#include <vector>

#include "game/gameplay/ModeParameters.h"

/// The level parameter table (assets/data/level_params.json): one entry per target mode 0 to 3,
/// each with its goal, companions, count-down, bosses, dummy flag and level layouts (map names
/// in assets/levels/, without the extension). Format:
///
///   { "entries": [ { "id": "BabyBird", "targetCountAi": 4, "timerTotale": 55,
///                    "ifTweezleBird": true, "ifGrndleWexley": false, "ifQuillara": false,
///                    "ifDammyBoss": false, "levels": ["birds_cottage", "birds_school"] }, ... ] }
///
/// The boss and dummy flags are optional (false); everything else is required.
namespace ModeParametersCatalogue {

/// Entries the game controller needs (target modes 0 to 3).
constexpr int kRequiredEntries = 4;
/// Where the table lives.
inline constexpr const char* kAssetName = "data/level_params.json";

/// Reads a table from text; on a fault logs one line naming the file and the field and leaves out
/// unchanged. Every level named must have its map in assets/levels/.
bool LoadFromText(const std::string& text, const std::string& fileName, std::vector<ModeParameters>& out);
/// Reads the shipped table.
bool LoadAsset(std::vector<ModeParameters>& out, const std::string& relative = kAssetName);

}  // namespace ModeParametersCatalogue
