/*
 * Keeps one tick count in the settings as decimal text; text that does not parse as a whole counts
 * as no stamp, so Load then starts afresh.
 */
#include "game/economy/LastOpenGameStamp.h"

#include <charconv>

#include "engine/core/Settings.h"

std::optional<int64_t> LastOpenGameStamp::Read() {
  if (!hush::Settings::HasKey(kKey)) return std::nullopt;
  return Parse(hush::Settings::GetString(kKey, ""));
}

void LastOpenGameStamp::Store(int64_t ticks) { hush::Settings::SetString(kKey, std::to_string(ticks)); }

int64_t LastOpenGameStamp::Load(int64_t now) {
  std::optional<int64_t> stored = Read();
  if (!stored) {
    Store(now);
    return 0;
  }
  int64_t stamp = NotAfter(*stored, now);
  if (stamp != *stored) Store(stamp);
  return stamp;
}

std::optional<int64_t> LastOpenGameStamp::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character that is no digit: "12a" yields 12 without an
  // error, and only the test on stop rejects it.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}
