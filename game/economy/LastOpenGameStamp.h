#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The time stamp both reward timers share, stored under "LastOpenGame" as local-clock ticks in
/// decimal: every lucky-wheel spin and every daily claim writes it, so a spin also counts as
/// the day's claim and a claim as the last spin.
class LastOpenGameStamp {
 public:
  static constexpr const char* kKey = "LastOpenGame";

  /// The stored stamp; empty when nothing is stored or what is stored is not a whole number
  /// of ticks (a hand-edited or damaged file must not lock a reward).
  static std::optional<int64_t> Read();
  /// Stores a stamp.
  static void Store(int64_t ticks);
  /// Parses decimal ticks: digits only, optionally signed, within 64 bits.
  static std::optional<int64_t> Parse(std::string_view text);
  /// What a reward timer starts from at start-up: the stored stamp, moved back to now (and
  /// stored so) when it lies in the future; with none stored, now is stored for the next timer
  /// to read and 0 is returned, so this timer's reward is due at once.
  static int64_t Load(int64_t now);
  /// A stamp that lies after now (the clock was set back since it was written) moves to now,
  /// so a reward never waits longer than its normal period; other stamps are kept.
  static int64_t NotAfter(int64_t stamp, int64_t now) { return stamp > now ? now : stamp; }
};
