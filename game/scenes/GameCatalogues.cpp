#include "game/scenes/GameCatalogues.h"

#include "game/core/Texts.h"

namespace {
constexpr const char* kModesAsset = "data/modes.json";
constexpr const char* kSkinsAsset = "data/skins.json";
}  // namespace

void GameCatalogues::Load() {
  bool modesOk = modes.LoadAsset(kModesAsset);
  bool skinsOk = skins.LoadAsset(kSkinsAsset);
  // Without English, the fallback of every language, the screens would show their keys.
  bool textsOk = Texts::Load();
  Texts::SetLanguage(Texts::StartLanguage());
  loaded = modesOk && skinsOk && textsOk;
  brokenAsset = !modesOk ? kModesAsset : !skinsOk ? kSkinsAsset : !textsOk ? Texts::AssetOf("en") : "";
}
