/*
 * Keeps maps in one process-wide table keyed by stem. Get reads a map on its first request and
 * stores the outcome, good or bad, so a broken file is not read again; Put overwrites an entry,
 * and after Clear the next Get reads from the asset again.
 */
#include "game/gameplay/LevelMapLibrary.h"

#include <map>

#include "engine/core/Log.h"
#include "game/gameplay/LevelMap.h"

namespace LevelMapLibrary {
namespace {

struct Entry {
  // Null after a failed read, in which case error holds the line that Get logs.
  std::shared_ptr<const LevelMap> map;
  std::string error;
};

std::map<std::string, Entry, std::less<>>& Library() {
  static std::map<std::string, Entry, std::less<>> library;
  return library;
}

}  // namespace

std::shared_ptr<const LevelMap> Get(std::string_view stem) {
  auto& library = Library();
  auto it = library.find(stem);
  if (it == library.end()) {
    Entry entry;
    auto map = std::make_shared<LevelMap>();
    if (LevelMap::ReadAsset(stem, *map, entry.error)) entry.map = std::move(map);
    it = library.emplace(std::string(stem), std::move(entry)).first;
  }
  if (!it->second.map) hush::Log::Error(it->second.error);
  return it->second.map;
}

void Put(std::string_view stem, std::shared_ptr<const LevelMap> map) {
  Library()[std::string(stem)] = Entry{std::move(map), {}};
}

void Clear() { Library().clear(); }

}  // namespace LevelMapLibrary
