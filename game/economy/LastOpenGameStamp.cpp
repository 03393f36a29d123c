/*
 * Keeps the shared reward time in the settings as decimal text. Load supplies the starting value
 * and Advance moves it forward; both go through Read, which treats damaged or impossible values as
 * absent.
 */
#include "game/economy/LastOpenGameStamp.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

std::optional<int64_t> LastOpenGameStamp::Read() {
  if (!hush::Settings::HasKey(kKey)) return std::nullopt;
  std::optional<int64_t> stamp = Parse(hush::Settings::GetString(kKey, ""));
  if (stamp && !IsPossible(*stamp)) return std::nullopt;
  return stamp;
}

int64_t LastOpenGameStamp::Advance(int64_t ticks) {
  std::optional<int64_t> stored = Read();
  // An equal stamp counts as stored already, so nothing is written.
  if (stored && *stored >= ticks) return *stored;
  hush::Settings::SetString(kKey, std::to_string(ticks));
  return ticks;
}

int64_t LastOpenGameStamp::Load(int64_t now) {
  if (std::optional<int64_t> stored = Read()) return *stored;
  if (hush::Settings::HasKey(kKey)) {
    hush::Log::Error("Settings: stored \"" + std::string(kKey) + "\" is not a possible time in ticks (\"" +
                     hush::Settings::GetString(kKey, "") + "\"); the rewards it times are due now");
  }
  hush::Settings::SetString(kKey, std::to_string(now));
  return 0;
}

std::optional<int64_t> LastOpenGameStamp::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is not a digit, so "12x" leaves stop short of end
  // and is refused; a number beyond 64 bits sets error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}
