#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/ModeGame.h"

/// The mode catalogue in menu order (a designer data asset, assets/data/modes.json).
class ModesData {
 public:
  /// Raised after a mode is unlocked or a run result is recorded.
  hush::Event<ModeGame&> OnUpdateMode;
  /// The catalogue in menu order: the i-th menu button shows the i-th entry.
  std::vector<ModeGame> ListInfoMap;

  /// Reloads every entry's stored state, in order; raises nothing.
  void Reload();
  /// Unlocks an entry and raises OnUpdateMode.
  void Unlock(ModeGame& modeGame);
  /// Records a win on the first entry of that type; nothing when none matches.
  void Win(ModeGameType modeGameType);
  void Win(ModeGame& modeGame);
  /// Records a loss on the first entry of that type; nothing when none matches.
  void Lose(ModeGameType modeGameType);
  void Lose(ModeGame& modeGame);
  /// The first entry of that type, or null.
  ModeGame* Find(ModeGameType modeGameType);

  /// Reads a catalogue file (JSON); false with one error line naming the file and the field.
  bool LoadFromText(const std::string& text, const std::string& fileName);
  /// Reads the catalogue asset "data/modes.json".
  bool LoadAsset(const std::string& relative = "data/modes.json");
};
