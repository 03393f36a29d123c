#include "engine/core/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"

namespace hush {
namespace {

namespace fs = std::filesystem;
using Value = Settings::Value;
using FileState = Settings::FileState;

constexpr const char* kFileName = "settings.json";
constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kTempInfix = ".tmp-";
constexpr const char* kAsideInfix = ".corrupt-";
constexpr const char* kNewerInfix = ".newer-";
// One copy of the game writes a data folder: it holds an exclusive lock on this file for as
// long as the store is open.
constexpr const char* kLockName = "settings.lock";
// A backup counts as newer than its main file when written this much later: one save writes
// both within a moment, and some file systems keep times to two seconds.
constexpr int64_t kNewerBackupMarginSeconds = 5;
// Temporary names are tried with these many numbers before a save gives up.
constexpr int kTempNameAttempts = 100;
// A failed save waits this long before its first retry, then twice as long each time up to the
// cap: a full disk or a read-only folder rarely mends within a frame, and a line per frame
// helps nobody.
constexpr double kFirstRetrySeconds = 1.0;
constexpr double kMaxRetrySeconds = 60.0;
// Aside names carry whole seconds; this many numbered names per second before giving up.
constexpr int kMaxAsideNamesPerSecond = 1000;

struct Store {
  fs::path directory;
  std::map<std::string, Value> values;
  bool dirty = false;
  // False after the main file could not be read or moved aside: nothing may replace it this
  // run. While it is true, the main file on disk is one that was read cleanly or written by us
  // (a damaged one has been moved aside), so a save may make it the backup.
  bool writable = true;
  // The backup could not be read: saves leave it as it is.
  bool backupProtected = false;
  int failedSaves = 0;
  std::string lastFailure;
  int64_t lastAttemptTicks = 0;
  int64_t retryAtTicks = 0;
  // The folder lock's descriptor, -1 without one.
  int lockFd = -1;
  // Another copy of the game holds the folder: this one reads it and writes nothing.
  bool lockedOut = false;
};

Store& S() {
  static Store store;
  return store;
}

Settings::FaultHook& Hook() {
  static Settings::FaultHook hook;
  return hook;
}

int Fault(std::string_view operation, const fs::path& path) {
  return Hook() ? Hook()(operation, path) : 0;
}

fs::path MainFile() { return S().directory / kFileName; }

fs::path WithSuffix(fs::path file, const std::string& suffix) {
  file += suffix;
  return file;
}

std::string Reason(int error) { return std::strerror(error); }

// Creates a temporary file beside `file` under a name no file or link holds (the name is made
// unique and the creation refuses anything existing), so a save never writes through a link
// someone put in the folder. The descriptor, or -1 with errno set.
int CreateTemporary(const fs::path& file, fs::path& temp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    temp = WithSuffix(file, kTempInfix + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes bytes to a new temporary file beside `file` and flushes it; the cause of a failure,
// or empty with the file's name in temp.
std::string WriteTemporary(const fs::path& file, const std::string& bytes, fs::path& temp) {
  temp = WithSuffix(file, ".tmp");
  // Causes name the file saved, not the temporary name, which differs at every attempt.
  const std::string what = "the temporary file for " + file.filename().string();
  if (int error = Fault("create", temp)) return "cannot create " + what + ": " + Reason(error);
  int fd = CreateTemporary(file, temp);
  if (fd < 0) return "cannot create " + what + ": " + Reason(errno);
  int error = Fault("write", temp);
  size_t done = 0;
  while (error == 0 && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return {};
  ::unlink(temp.c_str());  // a half-written temporary file only wastes the space that ran out
  return "cannot write " + what + ": " + Reason(error);
}

// Removes temporary files an earlier copy left behind when it was stopped mid-save (only the
// names, never what a link points at); called with the folder lock held.
void RemoveLeftoverTemporaries(const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    for (const std::string& prefix : {std::string(kFileName) + kTempInfix,
                                     std::string(kFileName) + kBackupSuffix + kTempInfix}) {
      if (name.compare(0, prefix.size(), prefix) == 0) ::unlink(entry.path().c_str());
    }
  }
}

// Takes the folder lock; false when another process holds it.
bool LockFolder(const fs::path& dir) {
  Store& s = S();
  const fs::path path = dir / kLockName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return true;  // a folder that takes no lock file cannot be saved to either; saves say why
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return errno != EWOULDBLOCK;
  }
  s.lockFd = fd;
  return true;
}

void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Reads a whole file; 0 or the errno of the failure.
int ReadAll(const fs::path& path, std::string& out) {
  if (int error = Fault("read", path)) return error;
  return ReadWholeFile(path, out);
}

// Creates the folder when missing; false with the cause when it cannot be a folder we use.
bool EnsureDirectory(const fs::path& dir, std::string& cause) {
  std::error_code ec;
  if (int error = Fault("mkdir", dir)) {
    ec = std::error_code(error, std::generic_category());
  } else {
    fs::create_directories(dir, ec);
  }
  if (!ec && fs::is_directory(dir, ec)) return true;
  cause = "cannot create the data folder " + dir.string() + ": " + (ec ? ec.message() : "it is not a folder");
  return false;
}

// Moves a damaged file out of the way under a name no earlier file holds, so it is kept for
// inspection. When it cannot be moved, nothing may be written over it this run.
void MoveAside(const fs::path& file, const char* infix = kAsideInfix) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::error_code ec;
  for (int n = 1; n <= kMaxAsideNamesPerSecond; ++n) {
    fs::path aside = WithSuffix(file, infix + std::to_string(seconds) + (n > 1 ? "-" + std::to_string(n) : ""));
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (int error = Fault("rename", file)) {
      ec = std::error_code(error, std::generic_category());
    } else {
      fs::rename(file, aside, ec);
    }
    if (ec) break;
    Log::Error("Settings: kept the " + std::string(infix == kNewerInfix ? "newer" : "damaged") + " file aside as " +
               aside.filename().string());
    return;
  }
  Log::Error("Settings: could not move the damaged file " + file.string() + " aside (" +
             (ec ? ec.message() : "no free name") + "); nothing is saved this run, so it is not written over");
  S().writable = false;
}

int64_t SecondsToTicks(double seconds) { return static_cast<int64_t>(seconds * LocalClock::kTicksPerSecond); }

// Reads a settings file; `dropped` collects the keys whose values could not be read.
FileState Read(const fs::path& file, std::map<std::string, Value>& values, std::string& error,
               std::vector<std::string>* dropped) {
  values.clear();
  std::string text;
  if (int e = ReadAll(file, text)) {
    error = file.string() + (e == ENOENT ? " is missing" : " cannot be read (" + Reason(e) + ")");
    return e == ENOENT ? FileState::Missing : FileState::Unreadable;
  }
  JsonReader reader(file.string(), JsonReader::Report::Keep);
  nlohmann::json json;
  if (!reader.Parse(text, json)) {
    error = reader.error();
    return FileState::Corrupt;
  }
  int droppedCount = 0;
  for (auto& [key, v] : json.items()) {
    int number = 0;
    if (v.is_string()) {
      values[key] = v.get<std::string>();
    } else if (JsonReader::ToInt(v, number)) {
      values[key] = number;
    } else {
      reader.Fail(JsonReader::Field("", key),
                  "a whole number from -2147483648 to 2147483647 or a string, got " + JsonReader::Describe(v));
      ++droppedCount;
      if (dropped) dropped->push_back(key);
    }
  }
  if (droppedCount == 0) return FileState::Clean;
  error = reader.error();
  if (droppedCount > 1) error += " (and " + std::to_string(droppedCount - 1) + " more values that could not be read)";
  return FileState::Dropped;
}

// The next save turns the main file into the backup. A backup written later than the main file
// (an older main file put back by hand or by a copying tool) holds values the main file may
// lack: it is kept aside, with a line, rather than overwritten.
void KeepNewerBackup(const fs::path& main, const fs::path& backup) {
  struct stat mainStat {}, backupStat {};
  if (::stat(main.c_str(), &mainStat) != 0 || ::lstat(backup.c_str(), &backupStat) != 0) return;
  if (!S_ISREG(backupStat.st_mode)) return;
  // Within a few seconds is one save (and coarse file times); a copy put back is older.
  if (backupStat.st_mtim.tv_sec <= mainStat.st_mtim.tv_sec + kNewerBackupMarginSeconds) return;
  Log::Error("Settings: the backup " + backup.filename().string() + " is newer than " + main.filename().string() +
             "; playing on with " + main.filename().string() + " and keeping the backup aside");
  MoveAside(backup, kNewerInfix);
}

void Load() {
  Store& s = S();
  const fs::path main = MainFile();
  const fs::path backup = WithSuffix(main, kBackupSuffix);
  std::map<std::string, Value> values;
  std::vector<std::string> dropped;
  std::string error;
  const FileState mainState = Read(main, values, error, &dropped);
  if (mainState == FileState::Clean) {
    s.values = std::move(values);
    KeepNewerBackup(main, backup);
    return;
  }
  std::map<std::string, Value> backupValues;
  std::string backupError;
  const FileState backupState = Read(backup, backupValues, backupError, nullptr);
  const bool backupReadable = backupState == FileState::Clean || backupState == FileState::Dropped;

  if (mainState == FileState::Unreadable) {
    // An intact file we may not read must never be replaced by defaults.
    s.writable = false;
    if (backupReadable) s.values = std::move(backupValues);
    Log::Error("Settings: " + error + "; playing on with " +
               (backupReadable ? "the values of the backup " + backup.filename().string() : std::string("defaults")) +
               " in memory, and saving nothing this run so the file stays as it is");
    return;
  }
  if (backupState == FileState::Unreadable) s.backupProtected = true;

  if (mainState == FileState::Dropped) {
    // Keep every value the file still held; take the ones it lost from the backup.
    Log::Error("Settings: " + error);
    MoveAside(main);
    int restored = 0;
    for (const std::string& key : dropped) {
      auto it = backupValues.find(key);
      if (backupReadable && it != backupValues.end()) {
        values[key] = it->second;
        ++restored;
      }
    }
    if (restored > 0) {
      Log::Error("Settings: took " + std::to_string(restored) + " value(s) the file lost from the backup " +
                 backup.filename().string());
    }
    s.values = std::move(values);
    s.dirty = s.writable;
    return;
  }

  if (mainState == FileState::Corrupt) {
    Log::Error("Settings: " + error);
    MoveAside(main);
  }
  switch (backupState) {
    case FileState::Clean:
    case FileState::Dropped:
      if (backupState == FileState::Dropped) {
        Log::Error("Settings: " + backupError);
        MoveAside(backup);
      }
      s.values = std::move(backupValues);
      Log::Error("Settings: restored the stored values from the backup " + backup.filename().string());
      s.dirty = s.writable;  // write a good main file again
      return;
    case FileState::Corrupt:
      Log::Error("Settings: " + backupError + "; starting from defaults");
      MoveAside(backup);
      return;
    case FileState::Unreadable:
      Log::Error("Settings: " + backupError + "; starting from defaults and leaving it as it is");
      return;
    case FileState::Missing:
      if (mainState == FileState::Corrupt) Log::Error("Settings: no backup to restore; starting from defaults");
      return;
  }
}

}  // namespace

void Settings::SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

Settings::FileState Settings::ReadFile(const fs::path& file, std::map<std::string, Value>& values,
                                       std::string& error) {
  return Read(file, values, error, nullptr);
}

bool Settings::WriteFile(const fs::path& file, const std::map<std::string, Value>& values, bool keepBackup,
                         std::string* error) {
  std::string cause;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  nlohmann::json json = nlohmann::json::object();
  for (auto& [key, v] : values) {
    if (std::holds_alternative<int>(v)) json[key] = std::get<int>(v);
    else json[key] = std::get<std::string>(v);
  }
  const std::string bytes = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // The previous file becomes the backup by copy, so a complete main file exists at every
  // moment; the backup is written first, so it is never newer than the main file.
  std::string previous;
  std::error_code ec;
  if (keepBackup && fs::exists(file, ec) && ReadAll(file, previous) == 0) {
    const fs::path backup = WithSuffix(file, kBackupSuffix);
    fs::path backupTemp;
    // A backup that cannot be refreshed keeps the older one; the save itself goes on.
    if (WriteTemporary(backup, previous, backupTemp).empty()) {
      fs::rename(backupTemp, backup, ec);
      if (ec) ::unlink(backupTemp.c_str());
    }
  }
  fs::path temp;
  if (cause = WriteTemporary(file, bytes, temp); !cause.empty()) return fail(cause);
  if (int e = Fault("rename", temp)) ec = std::error_code(e, std::generic_category());
  else fs::rename(temp, file, ec);
  if (ec) {
    ::unlink(temp.c_str());
    return fail("cannot replace " + file.filename().string() + ": " + ec.message());
  }
  SyncDirectory(file.parent_path());
  return true;
}

bool Settings::Open(const fs::path& directory) {
  Close();
  Store& s = S();
  s.directory = directory;
  std::string cause;
  if (!EnsureDirectory(directory, cause)) {
    Log::Error("Settings: " + cause + "; the values stay in memory until it can be written");
    s.lastFailure = cause;  // the saves that fail for the same cause add no line
    return false;
  }
  if (!LockFolder(directory)) {
    s.lockedOut = true;
    s.writable = false;
    Log::Error("Settings: another copy of the game is using the data folder " + directory.string() +
               "; this one plays with its stored values and saves nothing");
  } else {
    RemoveLeftoverTemporaries(directory);
  }
  Load();
  if (s.lockedOut) s.writable = false;
  return true;
}

void Settings::Close() {
  Store& s = S();
  if (!s.directory.empty()) {
    Flush();
    // Saving has failed since the last save that worked (a full disk all session long): what
    // changed since is lost now, and the player should hear of it once, at the end.
    if (s.dirty && s.writable && s.failedSaves > 0) {
      Log::Error("Settings: quitting with changes that could not be saved to " + MainFile().string() + " (" +
                 s.lastFailure + "); they are lost");
    }
  }
  if (s.lockFd >= 0) ::close(s.lockFd);
  s = Store{};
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
  Store& s = S();
  if (s.directory.empty()) {
    s.dirty = false;
    return true;
  }
  if (!s.writable) return false;
  const int64_t now = LocalClock::NowTicks();
  s.lastAttemptTicks = now;
  std::string cause;
  if (!EnsureDirectory(s.directory, cause) ||
      !WriteFile(MainFile(), s.values, !s.backupProtected, &cause)) {
    ++s.failedSaves;
    if (cause != s.lastFailure) {
      Log::Error("Settings: could not save " + MainFile().string() + ": " + cause +
                 "; the values stay in memory and saving is retried");
      s.lastFailure = cause;
    }
    const double delay =
        std::min(kMaxRetrySeconds, kFirstRetrySeconds * static_cast<double>(1LL << std::min(s.failedSaves - 1, 30)));
    s.retryAtTicks = now + SecondsToTicks(delay);
    return false;
  }
  if (s.failedSaves > 0 || !s.lastFailure.empty()) {
    Log::Info("Settings: saved " + MainFile().string() + " again after " + std::to_string(s.failedSaves) +
              " failed attempt(s)");
  }
  s.failedSaves = 0;
  s.lastFailure.clear();
  s.dirty = false;
  return true;
}

void Settings::SaveIfChanged() {
  Store& s = S();
  if (!s.dirty || !s.writable) return;
  if (s.failedSaves > 0) {
    const int64_t now = LocalClock::NowTicks();
    // A clock set back must not hold the retry off for hours.
    if (now >= s.lastAttemptTicks && now < s.retryAtTicks) return;
  }
  Save();
}

void Settings::Flush() {
  if (S().dirty && S().writable) Save();
}

bool Settings::IsDirty() { return S().dirty; }

bool Settings::IsWritable() { return S().writable; }

const std::map<std::string, Value>& Settings::Values() { return S().values; }

}  // namespace hush
