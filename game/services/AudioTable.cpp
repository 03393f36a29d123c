#include "game/services/AudioTable.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonReader.h"
#include "engine/core/QuoteForLog.h"

using namespace hush;

namespace {

// Row 0 is the menu music and rows 1 to 7 are what a game start picks from.
constexpr size_t kMinMusicRows = 8;

using json = nlohmann::json;

struct Loader {
  std::string file;
  bool musicMayFollow = false;
  std::map<std::string, AudioClipPtr> clips;  // one decode per file, shared between rows

  // Rows are independent: a broken one is left out with its own line, and the rest still load.
  void Error(const std::string& path, const std::string& expected) const { JsonReader(file).Fail(path, expected); }

  // Music rows stream their clips; sound rows hold theirs in memory.
  std::vector<KeyTrack> Rows(const json& root, const char* field, bool streamed) {
    std::vector<KeyTrack> rows;
    const json* list = JsonReader(file).Array(root, "", field);
    if (!list) return rows;
    std::set<std::string> seen;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& row = (*list)[i];
      const std::string at = JsonReader::Item(field, i);
      JsonReader reader(file);
      KeyTrack track;
      if (!reader.IsObject(row, at) || !reader.String(row, at, "key", track.key, false)) continue;
      if (!seen.insert(track.key).second) {
        reader.Fail(at + ".key", "keys unique within the table, got " + QuoteForLog(track.key) + " again");
        continue;
      }
      const json* names = reader.Array(row, at, "listAudio");
      if (!names) continue;
      if (names->empty()) {
        reader.Fail(at + ".listAudio", "one or more clip files, got none");
        continue;
      }
      bool broken = false;
      for (size_t c = 0; c < names->size(); ++c) {
        const std::string clipAt = JsonReader::Item(at + ".listAudio", c);
        std::string name;
        JsonReader clipReader(file);
        if (!clipReader.StringValue((*names)[c], clipAt, name) || !clipReader.AssetName(clipAt, name)) {
          broken = true;
        } else if (AudioClipPtr clip = LoadClip(name, clipAt, streamed)) {
          track.track.listAudio.push_back(std::move(clip));
        } else {
          broken = true;
        }
      }
      // A row that lost a clip keeps the others: the key still sounds, with less variety.
      if (track.track.listAudio.empty()) {
        if (!broken) Error(at + ".listAudio", "at least one playable clip");
        continue;
      }
      rows.push_back(std::move(track));
    }
    return rows;
  }

  AudioClipPtr LoadClip(const std::string& name, const std::string& at, bool streamed) {
    auto cached = clips.find(name);
    if (cached != clips.end()) return cached->second;
    const auto path = Assets::Find(name);
    std::string reason;
    std::error_code ec;
    AudioClipPtr clip;
    if (streamed && musicMayFollow && name.ends_with(".ogg") && !std::filesystem::exists(path, ec)) {
      // Checked when it comes: the music starts then.
      clip = AudioClip::Awaited(path);
    } else if (streamed && name.ends_with(".ogg")) {
      clip = AudioClip::OpenStream(path, reason);
    } else {
      // Only the header now: the samples are read when the output needs them.
      clip = AudioClip::Open(path, reason);
    }
    if (!clip) {
      Error(at, "a 16-bit PCM WAV or Ogg Vorbis file, got " + QuoteForLog(name) + " (" + reason + " " + path.string() + ")");
      return nullptr;
    }
    clips.emplace(name, clip);
    return clip;
  }
};

}  // namespace

bool AudioTable::Load(std::string_view asset, AudioTable& table, bool musicMayFollow) {
  table = {};
  Loader loader{Assets::Find(asset).string(), musicMayFollow, {}};
  std::string text;
  if (!Assets::ReadText(asset, text)) return false;
  json root;
  if (!JsonReader(loader.file).Parse(text, root)) return false;
  table.musicTracksSerializers = loader.Rows(root, "musicTracksSerializers", true);
  table.soundTracksSerializers = loader.Rows(root, "soundTracksSerializers", false);
  if (table.musicTracksSerializers.size() < kMinMusicRows) {
    loader.Error("musicTracksSerializers", "at least 8 playable rows (0 the menu music, 1 to 7 gameplay music), got " +
                                               std::to_string(table.musicTracksSerializers.size()));
  }
  // The effects are read ahead; the music streams (a WAV loop, which cannot, is read ahead last).
  std::vector<AudioClipPtr> order;
  for (const auto* rows : {&table.soundTracksSerializers, &table.musicTracksSerializers}) {
    for (const KeyTrack& row : *rows) {
      for (const AudioClipPtr& clip : row.track.listAudio) {
        if (!clip->streamed()) order.push_back(clip);
      }
    }
  }
  Audio::Preload(std::move(order));
  return true;
}

