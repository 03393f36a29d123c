#pragma once
#include <string>

#include <nlohmann/json.hpp>

/// Reads fields of a catalogue file with validation. The first problem found is logged as one
/// error line naming the file, the field and what was expected; every call after a failure
/// returns false, so loaders can chain checks and keep what they had.
class CatalogueReader {
 public:
  explicit CatalogueReader(std::string fileName) : file_(std::move(fileName)) {}

  /// Parses the text as a JSON object.
  bool Parse(const std::string& text, nlohmann::json& out);
  /// The array under key, or null (logged) when missing or not an array.
  const nlohmann::json* Array(const nlohmann::json& object, const std::string& key, const std::string& where = "");
  /// A required string field.
  bool String(const nlohmann::json& object, const std::string& where, const std::string& key, std::string& out);
  /// A required whole-number field.
  bool Int(const nlohmann::json& object, const std::string& where, const std::string& key, int& out);
  /// Optional fields keep out when absent, fail when present with the wrong type.
  bool OptionalString(const nlohmann::json& object, const std::string& where, const std::string& key, std::string& out);
  bool OptionalInt(const nlohmann::json& object, const std::string& where, const std::string& key, int& out);
  bool OptionalBool(const nlohmann::json& object, const std::string& where, const std::string& key, bool& out);
  bool OptionalFloat(const nlohmann::json& object, const std::string& where, const std::string& key, float& out);
  /// Logs "<file>: field <field>: expected <expected>" and returns false.
  bool Fail(const std::string& field, const std::string& expected);
  /// Whether a failure was logged.
  bool failed() const { return failed_; }

 private:
  static std::string Join(const std::string& where, const std::string& key);
  std::string file_;
  bool failed_ = false;
};
