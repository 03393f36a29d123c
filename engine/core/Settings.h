#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace hush {

/// The stored-settings store: integers and strings by key, kept in one JSON file
/// (settings.json) in the data directory. Saves are atomic (temporary file, flush, rename,
/// flush directory) and keep the previous file as settings.json.bak. A corrupt file is moved
/// aside (never deleted), then the backup is tried, then defaults, with an error line.
/// The store saves by itself at the end of any frame in which it changed, and on pause and quit.
class Settings {
 public:
  /// Opens the store in a directory (created when missing) and loads it. Without a call to
  /// Open the store lives in memory only.
  static void Open(const std::filesystem::path& directory);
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
  /// Writes the store to disk now; false (and an error line) when the write failed.
  static bool Save();
  /// Saves when something changed since the last save.
  static void SaveIfChanged();
  /// Whether there are unsaved changes.
  static bool IsDirty();

  using Value = std::variant<int, std::string>;
  /// Every stored value (tests, tools).
  static const std::map<std::string, Value>& Values();

  /// Writes values to a settings file atomically, keeping the previous file as a backup.
  static bool WriteFile(const std::filesystem::path& file, const std::map<std::string, Value>& values);
  /// Reads a settings file; false when missing, unreadable or not a settings object.
  static bool ReadFile(const std::filesystem::path& file, std::map<std::string, Value>& values, std::string& error);
};

}  // namespace hush
