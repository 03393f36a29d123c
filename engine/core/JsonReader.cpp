/*
 * Reads typed values out of JSON and keeps the first problem as one line naming the file, the
 * field and what was expected. Parse yields the top-level object; the field readers look a key up
 * through Find or Container and pass the value to a checker such as IntValue. Reported problems
 * all end in Record, which sets failed_. From then on the reads return false or null and leave
 * their outputs alone, so a caller can make many reads and check once at the end.
 */
#include "engine/core/JsonReader.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/QuoteForLog.h"

namespace hush {
namespace {

// Where a parse gives up, as an editor shows it: "line L, column C" (both from 1; the column
// counts bytes), or "at the end" when the text stops before the value does.
std::string WhereParsingStops(std::string_view text) {
  // A handler that accepts every value and stores none; it only notes where the error is, and
  // returning false ends the parse. The text is parsed a second time for this, but only after
  // Parse has failed, since the parse without exceptions gives no position.
  struct Stop : nlohmann::json_sax<nlohmann::json> {
    size_t position = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(size_t where, const std::string&, const nlohmann::detail::exception&) override {
      position = where;
      return false;
    }
  } stop;
  nlohmann::json::sax_parse(text.begin(), text.end(), &stop);
  // The parser counts the character it stopped at from 1.
  const size_t offset = stop.position > 0 ? stop.position - 1 : 0;
  // An offset equal to the size means the parser wanted one more character than there was.
  if (offset >= text.size()) return "at the end";
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

using Json = JsonReader::Json;

// The reasons are kept apart because IntValue words them differently: a number that is too big is
// answered with the allowed range, the others with the kind of value wanted.
enum class Whole { Yes, NotANumber, Fraction, TooBig };

// Reads any JSON number as a 64-bit whole number, telling why it is not one.
Whole ReadWhole(const Json& v, int64_t& out) {
  // Has to come before the test for integers, which is also true for unsigned values; a number
  // above INT64_MAX would otherwise be converted to a wrong one.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return Whole::TooBig;
    out = static_cast<int64_t>(u);
    return Whole::Yes;
  }
  if (v.is_number_integer()) {
    out = v.get<int64_t>();
    return Whole::Yes;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // 2^63: the first double past every int64.
    if (!std::isfinite(d) || std::fabs(d) >= 9223372036854775808.0) return Whole::TooBig;
    if (d != std::trunc(d)) return Whole::Fraction;
    // The cast is defined only because the range was checked first. So 3.0 reads as 3, 3.5 is a
    // Fraction and 1e30 is TooBig.
    out = static_cast<int64_t>(d);
    return Whole::Yes;
  }
  return Whole::NotANumber;
}

// Accepts ASCII letters, digits and underscores. An empty key is not plain, so Field quotes it and
// it stays visible in the message.
bool IsPlainName(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
  }
  return true;
}

// A null pointer means the field is missing and reads "got nothing"; a JSON null that is present
// reads "got null".
std::string Got(const Json* value) { return value ? ", got " + JsonReader::Describe(*value) : ", got nothing"; }

}  // namespace

JsonReader::JsonReader(std::string file, Report report) : file_(std::move(file)), report_(report) {}

// Returns false in every case, so that callers can report and leave in one statement. Only the
// first problem is stored and logged; later ones are dropped.
bool JsonReader::Record(std::string line) {
  if (failed_) return false;
  failed_ = true;
  error_ = std::move(line);
  if (report_ == Report::Log) Log::Error(error_);
  return false;
}

// With file a.json and path waves[2].count, a message reads "a.json: field waves[2].count:
// expected a whole number, got true".
bool JsonReader::Fail(std::string_view path, std::string_view expected) {
  return Record(file_ + ": field " + std::string(path.empty() ? "(top level)" : path) + ": expected " +
                std::string(expected));
}

// Joins a holder's path and a key: "waves[2]" and "count" give "waves[2].count", while an empty
// path gives the key alone.
std::string JsonReader::Field(std::string_view path, std::string_view key) {
  std::string name = IsPlainName(key) ? std::string(key) : QuoteForLog(key);
  return path.empty() ? name : std::string(path) + "." + name;
}

std::string JsonReader::Item(std::string_view path, size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

// Strings, arrays and objects are named by kind only, which keeps the message short however large
// the value is. Numbers are written out, so one that is out of range can be seen.
std::string JsonReader::Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.dump();
    default: return "something else";
  }
}

// Unlike IntValue this reports nothing and does not touch the reader's state. It takes 5 and 5.0,
// refuses 5.5 and "5", and leaves out unchanged when it refuses.
bool JsonReader::ToInt(const Json& value, int& out) {
  int64_t whole = 0;
  if (ReadWhole(value, whole) != Whole::Yes || whole < INT_MIN || whole > INT_MAX) return false;
  out = static_cast<int>(whole);
  return true;
}

bool JsonReader::Parse(std::string_view text, Json& out) {
  if (failed_) return false;
  // The last argument turns exceptions off, so bad text comes back as a discarded value. Note that
  // out is overwritten even when the parse fails.
  out = Json::parse(text.begin(), text.end(), nullptr, false);
  if (out.is_discarded()) return Record(file_ + ": not valid JSON (" + WhereParsingStops(text) + ")");
  if (!out.is_object()) return Fail("", "an object" + Got(&out));
  return true;
}

// Compares whole parts between slashes: "a/../b" is refused, while "a..b" passes because the dots
// are only part of a name. An empty name passes too.
bool JsonReader::IsInsideFolder(std::string_view name) {
  if (!name.empty() && name.front() == '/') return false;
  // A zero byte would end the name early wherever it is used as a C string, so the name opened
  // would differ from the one checked here.
  if (name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // After the last part start becomes size + 1, which ends the loop. With a trailing slash start
  // equals the size, where substr is still valid and gives an empty part.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool JsonReader::AssetName(std::string_view path, std::string_view name) {
  if (failed_) return false;
  if (IsInsideFolder(name)) return true;
  return Fail(path, "a name inside the asset folder (not absolute, no \"..\" part)");
}

// Both limits are inclusive, and out is written only on success.
bool JsonReader::IntValue(const Json& v, std::string_view path, int& out, int min, int max) {
  if (failed_) return false;
  int64_t whole = 0;
  const Whole kind = ReadWhole(v, whole);
  if (kind == Whole::NotANumber || kind == Whole::Fraction) return Fail(path, "a whole number" + Got(&v));
  // For TooBig, whole still holds its initial 0, which may lie within the limits, so the kind must
  // be tested as well.
  if (kind == Whole::TooBig || whole < min || whole > max) {
    return Fail(path, "a whole number from " + std::to_string(min) + " to " + std::to_string(max) + Got(&v));
  }
  out = static_cast<int>(whole);
  return true;
}

// Whole numbers are accepted too, so 2 reads as 2.0.
bool JsonReader::FloatValue(const Json& v, std::string_view path, float& out) {
  if (failed_) return false;
  if (!v.is_number()) return Fail(path, "a number" + Got(&v));
  const float f = v.get<float>();
  // A number can be valid JSON and still not fit a float: 1e39 becomes infinity and is refused
  // here.
  if (!std::isfinite(f)) return Fail(path, "a finite number" + Got(&v));
  out = f;
  return true;
}

bool JsonReader::StringValue(const Json& v, std::string_view path, std::string& out, bool allowEmpty) {
  if (failed_) return false;
  if (!v.is_string()) return Fail(path, std::string(allowEmpty ? "a string" : "a non-empty string") + Got(&v));
  if (!allowEmpty && v.get_ref<const std::string&>().empty()) return Fail(path, "a non-empty string, got \"\"");
  out = v.get<std::string>();
  return true;
}

bool JsonReader::IsObject(const Json& v, std::string_view path) {
  if (failed_) return false;
  if (!v.is_object()) return Fail(path, "an object" + Got(&v));
  return true;
}

namespace {
// The field, or null when missing; false when the holder is not an object (reported).
const Json* Find(JsonReader& r, const Json& object, std::string_view path, std::string_view key, bool& ok) {
  // A null result has two meanings, so callers must test ok first: false is a failure already
  // recorded, true with null is a missing field. A found pointer refers into the caller's document
  // and lasts only as long as that value does.
  ok = !r.failed() && r.IsObject(object, path);
  if (!ok) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}
}  // namespace

bool JsonReader::Int(const Json& o, std::string_view path, std::string_view key, int& out, int min, int max) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  if (!v) return Fail(Field(path, key), "a whole number" + Got(v));
  return IntValue(*v, Field(path, key), out, min, max);
}

// A missing field counts as success and leaves out as it was, so the caller sets the default
// beforehand. A field that is present must be valid; a JSON null is not taken as missing.
bool JsonReader::OptionalInt(const Json& o, std::string_view path, std::string_view key, int& out, int min,
                             int max) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  return !v || IntValue(*v, Field(path, key), out, min, max);
}

bool JsonReader::Float(const Json& o, std::string_view path, std::string_view key, float& out) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  if (!v) return Fail(Field(path, key), "a number" + Got(v));
  return FloatValue(*v, Field(path, key), out);
}

bool JsonReader::OptionalFloat(const Json& o, std::string_view path, std::string_view key, float& out) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  return !v || FloatValue(*v, Field(path, key), out);
}

bool JsonReader::Bool(const Json& o, std::string_view path, std::string_view key, bool& out) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  // One message serves both a missing field and a wrong type, as Got tells them apart. Numbers
  // such as 0 and 1 are not accepted.
  if (!v || !v->is_boolean()) return Fail(Field(path, key), "true or false" + Got(v));
  out = v->get<bool>();
  return true;
}

bool JsonReader::OptionalBool(const Json& o, std::string_view path, std::string_view key, bool& out) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  // Bool looks the key up again, but it is reached only when the field exists, so its complaint
  // about a missing one cannot arise here.
  return !v || Bool(o, path, key, out);
}

bool JsonReader::String(const Json& o, std::string_view path, std::string_view key, std::string& out,
                        bool allowEmpty) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  if (!v) return Fail(Field(path, key), std::string(allowEmpty ? "a string" : "a non-empty string") + Got(v));
  return StringValue(*v, Field(path, key), out, allowEmpty);
}

bool JsonReader::OptionalString(const Json& o, std::string_view path, std::string_view key, std::string& out) {
  bool ok;
  const Json* v = Find(*this, o, path, key, ok);
  if (!ok) return false;
  return !v || StringValue(*v, Field(path, key), out);
}

namespace {
// An array or object field; with `optional`, `empty` stands in for a missing one.
const Json* Container(JsonReader& r, const Json& o, std::string_view path, std::string_view key, bool isArray,
                      const Json* empty) {
  bool ok;
  const Json* v = Find(r, o, path, key, ok);
  if (!ok) return nullptr;
  if (!v && empty) return empty;
  if (!v || (isArray ? !v->is_array() : !v->is_object())) {
    r.Fail(JsonReader::Field(path, key), std::string(isArray ? "an array" : "an object") + Got(v));
    return nullptr;
  }
  return v;
}
}  // namespace

const Json* JsonReader::Array(const Json& o, std::string_view path, std::string_view key) {
  return Container(*this, o, path, key, true, nullptr);
}

const Json* JsonReader::OptionalArray(const Json& o, std::string_view path, std::string_view key) {
  // Static because the returned pointer has to outlive the call. Callers can loop over the result
  // without asking whether the field was there, but must still check for null.
  static const Json kEmpty = Json::array();
  return Container(*this, o, path, key, true, &kEmpty);
}

const Json* JsonReader::Object(const Json& o, std::string_view path, std::string_view key) {
  return Container(*this, o, path, key, false, nullptr);
}

const Json* JsonReader::OptionalObject(const Json& o, std::string_view path, std::string_view key) {
  static const Json kEmpty = Json::object();
  return Container(*this, o, path, key, false, &kEmpty);
}

}  // namespace hush
