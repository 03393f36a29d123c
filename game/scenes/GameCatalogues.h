#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/ListSkin.h"
#include "game/core/ModesData.h"

/// Holds the designer data assets the game state refers to (the mode and skin catalogues; the
/// text catalogues live in Texts), loaded once from assets/data/ and kept with the root for the whole process.
class GameCatalogues : public hush::Component {
 public:
  ModesData modes;
  ListSkin skins;
  /// Whether both catalogue files loaded.
  bool loaded = false;
  /// The first catalogue asset that did not load (such as "data/modes.json"), empty when both did.
  std::string brokenAsset;

  /// Reads both catalogue files and the text catalogues, and starts the language; a broken file
  /// logs one line and leaves that catalogue empty.
  void Load();
};
