#pragma once
#include <climits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hush {

/// Reads the fields of one JSON data file with checks; every loader of data files goes through
/// it, so every broken file reads the same way in the log. The first fault is reported as one
/// line, "FILE: field PATH: expected WHAT[, got WHAT]". After it every read returns false and
/// leaves its output alone, so a loader chains its reads, stops at the first false and keeps
/// what it had. A path names a field as the file nests it (modes[2].crystalToUnlock); a key
/// that is not a plain name is quoted. The text of a string value is never repeated in a line
/// (some files hold secrets); numbers, true, false and null are.
class JsonReader {
 public:
  using Json = nlohmann::json;
  /// Where the first fault goes: an error line in the log, or only error() for a caller that
  /// reports it its own way.
  enum class Report { Log, Keep };

  explicit JsonReader(std::string file, Report report = Report::Log);

  /// Parses text whose top level must be an object.
  bool Parse(std::string_view text, Json& out);

  /// Fields of an object: `path` names the object ("" at the top level), `key` the field. The
  /// required forms fail on a missing field; the optional forms leave `out` alone then.
  /// A whole number in [min, max]; 500.0 reads as 500.
  bool Int(const Json& object, std::string_view path, std::string_view key, int& out, int min = INT_MIN,
           int max = INT_MAX);
  bool OptionalInt(const Json& object, std::string_view path, std::string_view key, int& out, int min = INT_MIN,
                   int max = INT_MAX);
  /// A finite number (as a float).
  bool Float(const Json& object, std::string_view path, std::string_view key, float& out);
  bool OptionalFloat(const Json& object, std::string_view path, std::string_view key, float& out);
  /// true or false.
  bool Bool(const Json& object, std::string_view path, std::string_view key, bool& out);
  bool OptionalBool(const Json& object, std::string_view path, std::string_view key, bool& out);
  /// A string (optionally not empty).
  bool String(const Json& object, std::string_view path, std::string_view key, std::string& out,
              bool allowEmpty = true);
  bool OptionalString(const Json& object, std::string_view path, std::string_view key, std::string& out);
  /// An array field; null when it is missing or not an array.
  const Json* Array(const Json& object, std::string_view path, std::string_view key);
  /// An array field, or an empty array when it is missing; null when it is not an array.
  const Json* OptionalArray(const Json& object, std::string_view path, std::string_view key);
  /// An object field; null when it is missing or not an object.
  const Json* Object(const Json& object, std::string_view path, std::string_view key);
  /// An object field, or an empty object when it is missing; null when it is not an object.
  const Json* OptionalObject(const Json& object, std::string_view path, std::string_view key);

  /// Values in hand (array items, map values); `path` names the value itself.
  bool IntValue(const Json& value, std::string_view path, int& out, int min = INT_MIN, int max = INT_MAX);
  bool FloatValue(const Json& value, std::string_view path, float& out);
  bool StringValue(const Json& value, std::string_view path, std::string& out, bool allowEmpty = true);
  /// Checks that a value is an object (array items that must be objects).
  bool IsObject(const Json& value, std::string_view path);

  /// Checks a name read from the file that the game joins to an asset folder ("art/" + name +
  /// ".png", a sound file): it must stay inside that folder, so it may be neither absolute nor
  /// hold a ".." part. Empty names pass (the caller decides whether one may be empty).
  bool AssetName(std::string_view path, std::string_view name);
  /// Whether a name stays inside the folder it is joined to (see AssetName).
  static bool IsInsideFolder(std::string_view name);

  /// Reports a fault found by the caller's own check (an unknown name, an order, a range);
  /// returns false so it can end a chain.
  bool Fail(std::string_view path, std::string_view expected);

  /// Whether a fault was found.
  bool failed() const { return failed_; }
  /// The first fault's line, empty while there is none.
  const std::string& error() const { return error_; }
  /// The file name the lines start with.
  const std::string& file() const { return file_; }

  /// The path of a field: path.key, or path."key with\nodd bytes" quoted.
  static std::string Field(std::string_view path, std::string_view key);
  /// The path of an array item: path[index].
  static std::string Item(std::string_view path, size_t index);
  /// Whether a value is a whole number that fits an int (500 and 500.0 do; 500.5, 2^64 - 1
  /// and "500" do not).
  static bool ToInt(const Json& value, int& out);
  /// How a value reads in an error line: "a string", "an array", "an object", "true", "12.5".
  static std::string Describe(const Json& value);

 private:
  bool Record(std::string line);
  std::string file_;
  Report report_;
  bool failed_ = false;
  std::string error_;
};

}  // namespace hush
