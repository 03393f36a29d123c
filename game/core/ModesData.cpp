/*
 * Holds the mode catalogue in memory, records unlocks and run results on its entries, and loads it
 * from JSON. The calls by type look up an entry and forward to the overload taking a reference,
 * where the entry stores itself before OnUpdateMode is raised. Loading fills only the designer's
 * fields, so Reload has to run after it to bring in the saved state.
 */
#include "game/core/ModesData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/JsonReader.h"

void ModesData::Reload() {
  for (auto& m : ListInfoMap) m.Reload();
}

void ModesData::Unlock(ModeGame& modeGame) {
  modeGame.Unlock();
  OnUpdateMode.Invoke(modeGame);
}

// The pointer refers into ListInfoMap, so it must not be kept across a load, which replaces the
// entries.
ModeGame* ModesData::Find(ModeGameType modeGameType) {
  for (auto& m : ListInfoMap) {
    if (m.modeGameType == modeGameType) return &m;
  }
  return nullptr;
}

void ModesData::Win(ModeGameType modeGameType) {
  if (ModeGame* m = Find(modeGameType)) Win(*m);
}

void ModesData::Win(ModeGame& modeGame) {
  modeGame.Win();
  OnUpdateMode.Invoke(modeGame);
}

void ModesData::Lose(ModeGameType modeGameType) {
  if (ModeGame* m = Find(modeGameType)) Lose(*m);
}

void ModesData::Lose(ModeGame& modeGame) {
  modeGame.Lose();
  OnUpdateMode.Invoke(modeGame);
}

bool ModesData::LoadFromText(const std::string& text, const std::string& fileName) {
  hush::JsonReader reader(fileName);
  nlohmann::json root;
  if (!reader.Parse(text, root)) return false;
  const nlohmann::json* modes = reader.Array(root, "", "modes");
  if (!modes) return false;
  // The menu pairs its buttons with the entries: without one there is nothing to play.
  if (modes->empty()) return reader.Fail("modes", "at least one mode, got none");
  // Entries collect here until the whole file has passed; a fault in modes[3] leaves the current
  // catalogue untouched.
  std::vector<ModeGame> loaded;
  for (size_t i = 0; i < modes->size(); ++i) {
    const auto& e = (*modes)[i];
    std::string where = "modes[" + std::to_string(i) + "]";
    ModeGame m;
    std::string type;
    if (!reader.String(e, where, "modeGameType", type)) return false;
    // An unknown name fails the load instead of falling back to the default BabyBirdRescue, which
    // would put results under the wrong mode's keys.
    auto parsed = ModeGameTypeFromName(type);
    if (!parsed) return reader.Fail(where + ".modeGameType", "a mode name such as \"BabyBirdRescue\"");
    m.modeGameType = *parsed;
    if (!reader.String(e, where, "ModeText", m.ModeText)) return false;
    if (!reader.OptionalString(e, where, "description", m.description)) return false;
    if (!reader.OptionalString(e, where, "ModeIMG", m.ModeIMG) ||
        !reader.AssetName(hush::JsonReader::Field(where, "ModeIMG"), m.ModeIMG)) {
      return false;
    }
    if (!reader.OptionalString(e, where, "modeImgChallenge", m.modeImgChallenge) ||
        !reader.AssetName(hush::JsonReader::Field(where, "modeImgChallenge"), m.modeImgChallenge)) {
      return false;
    }
    if (!reader.OptionalBool(e, where, "isUnlockFree", m.isUnlockFree)) return false;
    // This key and "isCommingSoon" below are spelled differently from their members; the JSON has
    // to use these spellings to be read.
    if (!reader.OptionalInt(e, where, "crystalToUnclok", m.crystalToUnlock, 0)) return false;
    if (!reader.OptionalBool(e, where, "isMostPlayer", m.isMostPlayer)) return false;
    if (!reader.OptionalBool(e, where, "isCommingSoon", m.isComingSoon)) return false;
    if (!reader.OptionalBool(e, where, "isSkipCheckUnlockFirst", m.isSkipCheckUnlockFirst)) return false;
    loaded.push_back(std::move(m));
  }
  // The new entries have zero counts until Reload. A win recorded before that would store 1 over a
  // saved count of 12.
  ListInfoMap = std::move(loaded);
  return true;
}

bool ModesData::LoadAsset(const std::string& relative) {
  std::string text;
  if (!hush::Assets::ReadText(relative, text)) return false;
  return LoadFromText(text, hush::Assets::Find(relative).filename().string());
}
