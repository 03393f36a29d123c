/*
 * Turns option text into numbers, or refuses it, and makes a data folder ready for use. Both
 * number parsers strip a plus sign through DropPlus, let std::from_chars read the rest, and write
 * the result only after every check has passed, so the caller's value survives a refusal. Negative
 * seeds go through ParseWhole; other seeds are read as unsigned.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/core/QuoteForLog.h"

namespace {
// Drops a leading '+' that a digit follows; false for a '+' before anything else.
bool DropPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}
}  // namespace

bool OptionChecks::ParseWhole(std::string_view text, long long min, long long max, long long& out) {
  // std::from_chars takes a minus sign but refuses a plus, so the plus has to go first.
  if (!DropPlus(text) || text.empty()) return false;
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over is a refusal too: "12x" stops at the x, short of the end.
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

bool OptionChecks::ParseSeed(std::string_view text, uint64_t& out) {
  long long negative = 0;
  if (!text.empty() && text.front() == '-') {
    if (!ParseWhole(text, INT64_MIN, -1, negative)) return false;
    // A seed of "-1" becomes 2^64 - 1.
    out = static_cast<uint64_t>(negative);
    return true;
  }
  if (!DropPlus(text) || text.empty()) return false;
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

std::string OptionChecks::DataDirProblem(std::string_view dir) {
  // An empty shell variable once meant the real user folder, whose settings the run rewrote.
  if (dir.empty()) return "--data-dir needs a folder, got an empty name";
  std::error_code ec;
  const std::filesystem::path path(dir);
  // Creates missing parents too, and reports no error when the folder already exists.
  std::filesystem::create_directories(path, ec);
  if (!ec && std::filesystem::is_directory(path, ec)) return "";
  return "--data-dir " + Quote(dir) + " cannot be used: " + (ec ? ec.message() : "it is not a folder");
}

std::string OptionChecks::Quote(std::string_view text) { return hush::QuoteForLog(text); }
