/*
 * Turns the JSON level parameter table into ModeParameters, checking field types, number ranges
 * and that each named map exists among the assets. LoadAsset fetches the text and hands it to
 * LoadFromText, which does the parsing. Entries gather in a local list that is moved into out only
 * after the whole table has passed. The first fault ends the read.
 */
#include "game/gameplay/ModeParametersCatalogue.h"

#include "engine/core/Assets.h"
#include "engine/core/JsonReader.h"
#include "game/gameplay/LevelMapNames.h"

namespace {

// Count-downs above this read wrongly on the HUD, which shows the value as minutes and seconds
// of an hour; a longer level needs another display first.
constexpr int kMaxTimerTotal = 59;
// More companions than this crowd the spawn room.
constexpr int kMaxCompanions = 12;

}  // namespace

namespace ModeParametersCatalogue {

bool LoadFromText(const std::string& text, const std::string& fileName, std::vector<ModeParameters>& out) {
  hush::JsonReader reader(fileName);
  nlohmann::json root;
  if (!reader.Parse(text, root)) return false;
  const nlohmann::json* entries = reader.Array(root, "", "entries");
  if (!entries) return false;
  // A minimum, not an exact count: three entries fail, while a fifth is checked and loaded like
  // the rest.
  if (entries->size() < static_cast<size_t>(kRequiredEntries)) {
    return reader.Fail("entries", "at least " + std::to_string(kRequiredEntries) + " entries (target modes 0 to 3)");
  }
  std::vector<ModeParameters> loaded;
  for (size_t i = 0; i < entries->size(); ++i) {
    const auto& e = (*entries)[i];
    // Position of the entry, handed to the reader calls so a fault can be traced to it.
    std::string where = hush::JsonReader::Item("entries", i);
    if (!reader.IsObject(e, where)) return false;
    ModeParameters p;
    std::string id;
    if (!reader.String(e, where, "id", id)) return false;
    if (!ModeIdFromName(id, p.id)) return reader.Fail(hush::JsonReader::Field(where, "id"), "BabyBird, CaptainWoggle or Missioin");
    if (!reader.Int(e, where, "targetCountAi", p.targetCountAi, 0, kMaxCompanions)) return false;
    if (!reader.Int(e, where, "timerTotale", p.timerTotal, 0, kMaxTimerTotal)) return false;
    // The JSON keys differ in spelling from the fields (ifGrndleWexley, ifDammyBoss). Changing one
    // here would make existing tables' flags count as missing, and they would stay false without
    // an error.
    if (!reader.OptionalBool(e, where, "ifTweezleBird", p.ifTweezleBird)) return false;
    if (!reader.OptionalBool(e, where, "ifGrndleWexley", p.ifGrundleWexley)) return false;
    if (!reader.OptionalBool(e, where, "ifQuillara", p.ifQuillara)) return false;
    if (!reader.OptionalBool(e, where, "ifDammyBoss", p.ifDummyBoss)) return false;
    const nlohmann::json* levels = reader.Array(e, where, "levels");
    if (!levels) return false;
    std::string levelsWhere = hush::JsonReader::Field(where, "levels");
    // Guarantees that RandomLevel has a layout to draw for every loaded entry.
    if (levels->empty()) return reader.Fail(levelsWhere, "at least one level map");
    for (size_t j = 0; j < levels->size(); ++j) {
      std::string name;
      std::string item = hush::JsonReader::Item(levelsWhere, j);
      if (!reader.StringValue((*levels)[j], item, name, false)) return false;
      // The name is checked first, so an asset path is only built from a plain name.
      if (!LevelMapNames::IsPlainName(name) || !hush::Assets::Exists(LevelMapNames::AssetName(name))) {
        return reader.Fail(item, "the name of a map in assets/levels/ (without .tmj)");
      }
      p.levelsController.push_back({LevelMapNames::TemplateName(name)});
    }
    loaded.push_back(std::move(p));
  }
  out = std::move(loaded);
  return true;
}

// Leaves out unchanged when the text cannot be read; faults are reported under the bare file name,
// without its folder.
bool LoadAsset(std::vector<ModeParameters>& out, const std::string& relative) {
  std::string text;
  if (!hush::Assets::ReadText(relative, text)) return false;
  return LoadFromText(text, hush::Assets::Find(relative).filename().string(), out);
}

}  // namespace ModeParametersCatalogue
