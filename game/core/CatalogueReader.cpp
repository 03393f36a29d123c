/*
 * Turns catalogue text into JSON and copies checked fields out of it, with failed_ shared by all
 * calls. A loader calls Parse first, then Array for a list, then the field readers on its
 * elements. Each field reader tests failed_, the object's shape, then the field's type, and writes
 * out only when all three pass, so a default set beforehand survives a failure.
 */
#include "game/core/CatalogueReader.h"

#include <climits>

#include "engine/core/Log.h"

// Builds the path shown in the log: where "skins" and key "id" give "skins.id", while an empty
// where gives just "id".
std::string CatalogueReader::Join(const std::string& where, const std::string& key) {
  return where.empty() ? key : where + "." + key;
}

// The constant false lets a reader log and leave in one statement, return Fail(...). Later
// problems are often consequences of the first, so they stay silent.
bool CatalogueReader::Fail(const std::string& field, const std::string& expected) {
  if (!failed_) hush::Log::Error(file_ + ": field " + field + ": expected " + expected);
  failed_ = true;
  return false;
}

bool CatalogueReader::Parse(const std::string& text, nlohmann::json& out) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // has to be tested before anything else is asked of it.
  out = nlohmann::json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    if (!failed_) hush::Log::Error(file_ + ": not valid JSON");
    failed_ = true;
    return false;
  }
  if (!out.is_object()) return Fail("(top level)", "an object");
  return true;
}

const nlohmann::json* CatalogueReader::Array(const nlohmann::json& object, const std::string& key,
                                             const std::string& where) {
  if (failed_) return nullptr;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) {
    Fail(Join(where, key), "an array");
    return nullptr;
  }
  // Points into the caller's object, so it is valid only while that object lives and is not
  // modified.
  return &*it;
}

bool CatalogueReader::String(const nlohmann::json& o, const std::string& where, const std::string& key,
                             std::string& out) {
  if (failed_) return false;
  // An element that isn't an object has no key to blame, so the error names where itself.
  if (!o.is_object()) return Fail(where, "an object");
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return Fail(Join(where, key), "a string");
  out = it->get<std::string>();
  return true;
}

bool CatalogueReader::Int(const nlohmann::json& o, const std::string& where, const std::string& key, int& out) {
  if (failed_) return false;
  if (!o.is_object()) return Fail(where, "an object");
  auto it = o.find(key);
  // The type test comes first because get would throw on a string. The range is compared in 64
  // bits before narrowing, so 2147483648 is refused instead of wrapping; 3.0 is refused too, being
  // stored as a float.
  if (it == o.end() || !it->is_number_integer() || it->get<int64_t>() < INT_MIN || it->get<int64_t>() > INT_MAX) {
    return Fail(Join(where, key), "a whole number");
  }
  out = static_cast<int>(it->get<int64_t>());
  return true;
}

bool CatalogueReader::OptionalString(const nlohmann::json& o, const std::string& where, const std::string& key,
                                     std::string& out) {
  if (failed_) return false;
  if (!o.is_object()) return Fail(where, "an object");
  // Only a missing key counts as absent. An explicit null is present, so it goes on to String and
  // fails there.
  if (!o.contains(key)) return true;
  return String(o, where, key, out);
}

bool CatalogueReader::OptionalInt(const nlohmann::json& o, const std::string& where, const std::string& key, int& out) {
  if (failed_) return false;
  if (!o.is_object()) return Fail(where, "an object");
  if (!o.contains(key)) return true;
  return Int(o, where, key, out);
}

bool CatalogueReader::OptionalBool(const nlohmann::json& o, const std::string& where, const std::string& key,
                                   bool& out) {
  if (failed_) return false;
  if (!o.is_object()) return Fail(where, "an object");
  auto it = o.find(key);
  if (it == o.end()) return true;
  if (!it->is_boolean()) return Fail(Join(where, key), "true or false");
  out = it->get<bool>();
  return true;
}

bool CatalogueReader::OptionalFloat(const nlohmann::json& o, const std::string& where, const std::string& key,
                                    float& out) {
  if (failed_) return false;
  if (!o.is_object()) return Fail(where, "an object");
  auto it = o.find(key);
  if (it == o.end()) return true;
  // Whole numbers pass as well: 2 is read as 2.0f.
  if (!it->is_number()) return Fail(Join(where, key), "a number");
  out = it->get<float>();
  return true;
}
