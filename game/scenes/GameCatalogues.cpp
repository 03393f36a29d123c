#include "game/scenes/GameCatalogues.h"

void GameCatalogues::Load() {
  bool modesOk = modes.LoadAsset();
  bool skinsOk = skins.LoadAsset();
  loaded = modesOk && skinsOk;
}
