#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hush {

/// The stored-settings store: integers and strings by key, kept in one JSON file
/// (settings.json) in the data directory. Saves are atomic (temporary file, flush, rename,
/// flush directory) and keep the previous file as settings.json.bak, but only a file that was
/// read cleanly or written by the store ever becomes the backup. Temporary files get names of
/// their own and are only ever created new, so a save never writes through a link or a file
/// someone placed in the folder.
///
/// One copy of the game writes a folder: the store holds a lock on settings.lock while open. A
/// second copy on the same folder says so in one line, plays with the stored values and saves
/// nothing, so neither copy clobbers the other's saves.
///
/// Opening: a corrupt file, or one with values that had to be dropped, is moved aside (never
/// deleted) and the backup is tried; values the main file lost are taken from the backup. A
/// file that exists but cannot be read is not corrupt: the backup is tried, and the store plays
/// on in memory without writing over what it could not read. A backup written after the main
/// file (an older main file put back) is kept aside with a line rather than overwritten.
///
/// Saving: the store saves by itself at the end of any frame in which it changed, and on pause
/// and quit. A failing save keeps the values in memory, logs once per distinct cause and is
/// retried after a growing delay (1 s doubling up to a minute) and at every pause and quit; the
/// first save that works again says so once, and closing with changes that never reached the
/// disk says once that they are lost.
class Settings {
 public:
  /// Opens the store in a directory (created when missing) and loads it. False, with one
  /// error line, when the directory cannot be created or is not a directory: the store then
  /// keeps its values in memory and its saves fail (and are retried) until it can. Without a
  /// call to Open the store lives in memory only.
  static bool Open(const std::filesystem::path& directory);
  /// Closes the store, saving pending changes.
  static void Close();
  /// The directory in use, empty when in memory.
  static std::filesystem::path Directory();

  /// The integer at key, or defaultValue when absent (or stored as a string: logged).
  static int GetInt(const std::string& key, int defaultValue = 0);
  /// Stores an integer.
  static void SetInt(const std::string& key, int value);
  /// The string at key, or defaultValue when absent (or stored as a number: logged).
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  /// Stores a string.
  static void SetString(const std::string& key, const std::string& value);
  /// Whether a key is stored.
  static bool HasKey(const std::string& key);
  /// Removes a key.
  static void DeleteKey(const std::string& key);
  /// Removes every key.
  static void DeleteAll();
  /// Writes the store to disk now, changed or not; false when the write failed (or the store
  /// must not write, see above).
  static bool Save();
  /// The end-of-frame save: saves when something changed, unless a failed save is still
  /// waiting out its retry delay.
  static void SaveIfChanged();
  /// Saves now when something changed, whatever the retry delay (pause, quit, close).
  static void Flush();
  /// Whether there are unsaved changes.
  static bool IsDirty();
  /// Whether saves may write: false after a stored file could not be read.
  static bool IsWritable();

  using Value = std::variant<int, std::string>;
  /// Every stored value (tests, tools).
  static const std::map<std::string, Value>& Values();

  /// What reading a settings file found.
  enum class FileState {
    Clean,       ///< every value read
    Dropped,     ///< a settings object, but some values were neither whole numbers nor strings
    Corrupt,     ///< not valid JSON, or not an object of keys
    Missing,     ///< no such file
    Unreadable,  ///< the file exists but could not be read (permissions, I/O error, a folder)
  };
  /// Writes values to a settings file atomically; the previous file becomes the backup when
  /// keepBackup is set. False with the cause in error when anything failed.
  static bool WriteFile(const std::filesystem::path& file, const std::map<std::string, Value>& values,
                        bool keepBackup = true, std::string* error = nullptr);
  /// Reads a settings file. Values fill in for Clean and Dropped (the readable ones); error
  /// holds the line that says what was wrong otherwise.
  static FileState ReadFile(const std::filesystem::path& file, std::map<std::string, Value>& values,
                            std::string& error);

  /// A file-system failure to simulate (tests): called before each operation ("mkdir",
  /// "read", "create", "write", "rename") with its path; a non-zero errno fails it. Empty: none.
  using FaultHook = std::function<int(std::string_view operation, const std::filesystem::path& path)>;
  static void SetFaultHook(FaultHook hook);
};

}  // namespace hush
