/*
 * Keeps the skin selection and each skin's stored state in step with the settings, and fills both
 * skin lists from JSON. The calls by id find a record and pass it to the overload taking a
 * reference, which stores the change and raises OnSkinUpdate. A load replaces the records and
 * clears the selection pointer, so Reload or a Select has to follow before Selected() returns a
 * record.
 */
#include "game/core/ListSkin.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/JsonReader.h"

namespace {
constexpr const char* kSelectedKey = "SkinIdIsSelected";
}

void ListSkin::Reload() {
  SkinIdIcon::selectedIdSkin = hush::Settings::GetInt(kSelectedKey, 0);
  for (auto& s : listSkinResource) {
    s.Reload();
    if (s.id == SkinIdIcon::selectedIdSkin) selected_ = &s;
  }
}

// The pointer, the shared id and the stored key all change before the event, so a listener that
// asks isSelected() gets the new answer.
void ListSkin::Select(SkinIdIcon& skin) {
  selected_ = &skin;
  SkinIdIcon::selectedIdSkin = skin.id;
  hush::Settings::SetInt(kSelectedKey, skin.id);
  OnSkinUpdate.Invoke(skin);
}

// OnSkinUpdate comes from Select here, so an unlock raises it once, after ownership is stored.
void ListSkin::Unlock(SkinIdIcon& skin) {
  skin.Unlock();
  Select(skin);
}

void ListSkin::WatchAds(SkinIdIcon& skin) {
  skin.AdsWatch();
  OnSkinUpdate.Invoke(skin);
}

SkinIdIcon* ListSkin::FindById(int id) {
  for (auto& s : listSkinResource) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

SkinIdIcon& ListSkin::Select(int id) {
  if (SkinIdIcon* s = FindById(id)) {
    Select(*s);
    return *s;
  }
  // An unknown id stores nothing and raises nothing. front() needs a non-empty list, which a
  // successful load guarantees.
  return listSkinResource.front();
}

SkinIdIcon& ListSkin::Unlock(int id) {
  if (SkinIdIcon* s = FindById(id)) {
    Unlock(*s);
    return *s;
  }
  return listSkinResource.front();
}

SkinIdIcon& ListSkin::WatchAds(int id) {
  if (SkinIdIcon* s = FindById(id)) {
    WatchAds(*s);
    return *s;
  }
  return listSkinResource.front();
}

SkinIdIcon& ListSkin::GetRandomBootSkin() {
  return listSkinBot[hush::Random::Range(0, static_cast<int>(listSkinBot.size()))];
}

bool ListSkin::LoadFromText(const std::string& text, const std::string& fileName) {
  hush::JsonReader reader(fileName);
  nlohmann::json root;
  if (!reader.Parse(text, root)) return false;
  // Fills a local list and moves it to out only after the last entry passes, so a bad entry leaves
  // out as it was.
  auto readList = [&](const char* key, std::vector<SkinIdIcon>& out, bool idsArePositions) {
    const nlohmann::json* list = reader.Array(root, "", key);
    if (!list) return false;
    if (list->empty()) return reader.Fail(key, "at least one skin");
    std::vector<SkinIdIcon> loaded;
    for (size_t i = 0; i < list->size(); ++i) {
      std::string where = std::string(key) + "[" + std::to_string(i) + "]";
      SkinIdIcon s;
      if (!reader.Int((*list)[i], where, "id", s.id)) return false;
      if (!reader.String((*list)[i], where, "icon", s.icon) ||
          !reader.AssetName(hush::JsonReader::Field(where, "icon"), s.icon)) {
        return false;
      }
      if (!reader.OptionalBool((*list)[i], where, "disable", s.disable)) return false;
      // The shop's k-th item shows skin k, so ids must run 0, 1, 2... without gaps.
      if (idsArePositions && s.id != static_cast<int>(i)) return reader.Fail(where + ".id", std::to_string(i));
      loaded.push_back(std::move(s));
    }
    out = std::move(loaded);
    return true;
  };
  std::vector<SkinIdIcon> players, bots;
  // Both lists are parsed before a member changes: a fault in listSkinBot leaves the old skins and
  // selection in place.
  if (!readList("listSkinResource", players, true) || !readList("listSkinBot", bots, false)) return false;
  selected_ = nullptr;  // the records it pointed into go
  listSkinResource = std::move(players);
  listSkinBot = std::move(bots);
  return true;
}

bool ListSkin::LoadAsset(const std::string& relative) {
  std::string text;
  if (!hush::Assets::ReadText(relative, text)) return false;
  return LoadFromText(text, hush::Assets::Find(relative).filename().string());
}
