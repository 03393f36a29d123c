#include "game/services/AudioTable.h"

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

using namespace hush;

namespace {

// Row 0 is the menu music and rows 1 to 7 are what a game start picks from.
constexpr size_t kMinMusicRows = 8;

using json = nlohmann::json;

struct Loader {
  std::string file;
  std::map<std::string, AudioClipPtr> clips;  // one decode per file, shared between rows

  void Error(const std::string& where, const std::string& what) const {
    Log::Error("AudioTable: " + file + ": " + where + ": " + what);
  }

  std::vector<KeyTrack> Rows(const json& root, const char* field) {
    std::vector<KeyTrack> rows;
    auto it = root.find(field);
    if (it == root.end() || !it->is_array()) {
      Error(field, "expected an array of {\"key\", \"listAudio\"} rows");
      return rows;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < it->size(); ++i) {
      const json& row = (*it)[i];
      std::string where = std::string(field) + "[" + std::to_string(i) + "]";
      if (!row.is_object() || !row.contains("key") || !row["key"].is_string() || row["key"].get<std::string>().empty()) {
        Error(where, "key: expected a non-empty string");
        continue;
      }
      KeyTrack track;
      track.key = row["key"].get<std::string>();
      where += " \"" + track.key + "\"";
      if (!seen.insert(track.key).second) {
        Error(where, "key: expected keys unique within the table, this one repeats");
        continue;
      }
      if (!row.contains("listAudio") || !row["listAudio"].is_array() || row["listAudio"].empty()) {
        Error(where, "listAudio: expected an array of one or more clip files");
        continue;
      }
      bool broken = false;
      for (size_t c = 0; c < row["listAudio"].size(); ++c) {
        const json& name = row["listAudio"][c];
        const std::string at = where + ": listAudio[" + std::to_string(c) + "]";
        if (!name.is_string()) {
          Error(at, "expected a clip file name");
          broken = true;
          continue;
        }
        if (AudioClipPtr clip = LoadClip(name.get<std::string>(), at)) {
          track.track.listAudio.push_back(std::move(clip));
        } else {
          broken = true;
        }
      }
      // A row that lost a clip keeps the others: the key still sounds, with less variety.
      if (track.track.listAudio.empty()) {
        if (!broken) Error(where, "listAudio: expected at least one playable clip");
        continue;
      }
      rows.push_back(std::move(track));
    }
    return rows;
  }

  AudioClipPtr LoadClip(const std::string& name, const std::string& where) {
    auto cached = clips.find(name);
    if (cached != clips.end()) return cached->second;
    const auto path = Assets::Find(name);
    std::string reason;
    AudioClipPtr clip = AudioClip::LoadWav(path, reason);
    if (!clip) {
      Error(where, "\"" + name + "\": " + reason + " " + path.string() + ", expected a 16-bit PCM WAV file");
      return nullptr;
    }
    clips.emplace(name, clip);
    return clip;
  }
};

}  // namespace

bool AudioTable::Load(std::string_view asset, AudioTable& table) {
  table = {};
  Loader loader{Assets::Find(asset).string(), {}};
  std::string text;
  if (!Assets::ReadText(asset, text)) return false;
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("AudioTable: " + loader.file + ": expected a JSON object with musicTracksSerializers and soundTracksSerializers");
    return false;
  }
  table.musicTracksSerializers = loader.Rows(root, "musicTracksSerializers");
  table.soundTracksSerializers = loader.Rows(root, "soundTracksSerializers");
  if (table.musicTracksSerializers.size() < kMinMusicRows) {
    loader.Error("musicTracksSerializers", "expected at least 8 playable rows (0 the menu music, 1 to 7 gameplay music), got " +
                                               std::to_string(table.musicTracksSerializers.size()));
  }
  return true;
}

