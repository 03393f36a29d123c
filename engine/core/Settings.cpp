#include "engine/core/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hush {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFileName = "settings.json";
constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kTempSuffix = ".tmp";

struct Store {
  fs::path directory;
  std::map<std::string, Settings::Value> values;
  bool dirty = false;
};

Store& S() {
  static Store store;
  return store;
}

fs::path MainFile() { return S().directory / kFileName; }

bool WriteAll(const fs::path& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool ReadAll(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return !in.bad();
}

void MoveAside(const fs::path& file) {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path aside = file;
  aside += ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    Log::Error("Settings: could not move the corrupt file " + file.string() + " aside: " + ec.message());
  } else {
    Log::Error("Settings: moved the corrupt file aside as " + aside.filename().string());
  }
}

}  // namespace

bool Settings::ReadFile(const fs::path& file, std::map<std::string, Value>& values, std::string& error) {
  std::string text;
  if (!ReadAll(file, text)) {
    error = "cannot be read";
    return false;
  }
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "is not valid JSON";
    return false;
  }
  if (!json.is_object()) {
    error = "is not a JSON object of keys";
    return false;
  }
  values.clear();
  for (auto& [key, v] : json.items()) {
    if (v.is_number_integer() && v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX) {
      values[key] = static_cast<int>(v.get<int64_t>());
    } else if (v.is_string()) {
      values[key] = v.get<std::string>();
    } else {
      Log::Warning("Settings: " + file.filename().string() + " key \"" + key +
                   "\" is neither a whole number nor a string; ignored");
    }
  }
  return true;
}

bool Settings::WriteFile(const fs::path& file, const std::map<std::string, Value>& values) {
  nlohmann::json json = nlohmann::json::object();
  for (auto& [key, v] : values) {
    if (std::holds_alternative<int>(v)) json[key] = std::get<int>(v);
    else json[key] = std::get<std::string>(v);
  }
  std::string bytes = json.dump(1) + "\n";
  fs::path dir = file.parent_path();
  fs::path temp = file;
  temp += kTempSuffix;
  if (!WriteAll(temp, bytes)) return false;
  // The previous file becomes the backup by copy, so a complete main file exists at every moment.
  std::string previous;
  std::error_code ec;
  if (fs::exists(file, ec) && ReadAll(file, previous)) {
    fs::path backup = file;
    backup += kBackupSuffix;
    fs::path backupTemp = backup;
    backupTemp += kTempSuffix;
    if (WriteAll(backupTemp, previous)) fs::rename(backupTemp, backup, ec);
  }
  fs::rename(temp, file, ec);
  if (ec) return false;
  SyncDirectory(dir);
  return true;
}

void Settings::Open(const fs::path& directory) {
  Close();
  Store& s = S();
  s.directory = directory;
  s.values.clear();
  s.dirty = false;
  std::error_code ec;
  fs::create_directories(directory, ec);
  fs::path main = MainFile();
  fs::path backup = main;
  backup += kBackupSuffix;
  std::string error;
  if (fs::exists(main, ec)) {
    if (ReadFile(main, s.values, error)) return;
    Log::Error("Settings: " + main.string() + " " + error);
    MoveAside(main);
  }
  if (fs::exists(backup, ec)) {
    if (ReadFile(backup, s.values, error)) {
      Log::Error("Settings: restored the stored values from the backup " + backup.filename().string());
      s.dirty = true;  // write a good main file again
      return;
    }
    Log::Error("Settings: the backup " + backup.string() + " " + error + "; starting from defaults");
    MoveAside(backup);
  }
  s.values.clear();
}

void Settings::Close() {
  if (!S().directory.empty()) SaveIfChanged();
  S().directory.clear();
  S().values.clear();
  S().dirty = false;
}

fs::path Settings::Directory() { return S().directory; }

int Settings::GetInt(const std::string& key, int defaultValue) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return defaultValue;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  Log::Warning("Settings: key \"" + key + "\" holds a string where a number belongs; reading the default");
  return defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
  auto it = S().values.find(key);
  if (it != S().values.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == value) return;
  S().values[key] = value;
  S().dirty = true;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return defaultValue;
  if (auto* str = std::get_if<std::string>(&it->second)) return *str;
  Log::Warning("Settings: key \"" + key + "\" holds a number where a string belongs; reading the default");
  return defaultValue;
}

void Settings::SetString(const std::string& key, const std::string& value) {
  auto it = S().values.find(key);
  if (it != S().values.end() && std::holds_alternative<std::string>(it->second) &&
      std::get<std::string>(it->second) == value) {
    return;
  }
  S().values[key] = value;
  S().dirty = true;
}

bool Settings::HasKey(const std::string& key) { return S().values.count(key) > 0; }

void Settings::DeleteKey(const std::string& key) {
  if (S().values.erase(key)) S().dirty = true;
}

void Settings::DeleteAll() {
  if (!S().values.empty()) S().dirty = true;
  S().values.clear();
}

bool Settings::Save() {
  if (S().directory.empty()) {
    S().dirty = false;
    return true;
  }
  if (!WriteFile(MainFile(), S().values)) {
    Log::Error("Settings: could not write " + MainFile().string() + ": " + std::strerror(errno));
    return false;
  }
  S().dirty = false;
  return true;
}

void Settings::SaveIfChanged() {
  if (S().dirty) Save();
}

bool Settings::IsDirty() { return S().dirty; }

const std::map<std::string, Settings::Value>& Settings::Values() { return S().values; }

}  // namespace hush
