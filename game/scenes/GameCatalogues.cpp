/*
 * Loads both catalogues and condenses the two results into one flag and one path.
 */
#include "game/scenes/GameCatalogues.h"

namespace {
constexpr const char* kModesAsset = "data/modes.json";
constexpr const char* kSkinsAsset = "data/skins.json";
}  // namespace

void GameCatalogues::Load() {
  bool modesOk = modes.LoadAsset(kModesAsset);
  // Runs even when the modes failed, so the skins still load.
  bool skinsOk = skins.LoadAsset(kSkinsAsset);
  loaded = modesOk && skinsOk;
  brokenAsset = !modesOk ? kModesAsset : !skinsOk ? kSkinsAsset : "";
}
