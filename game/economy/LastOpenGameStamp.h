#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The time stamp both reward timers share, stored under "LastOpenGame" as local-clock ticks in
/// decimal: every lucky-wheel spin and every daily claim writes it, so a spin also counts as
/// the day's claim and a claim as the last spin.
///
/// The stamp is the latest time the game has paid a timed reward at, and it never moves back:
/// a clock set back waits until it has caught up with it, so a jump forward pays at most once.
class LastOpenGameStamp {
 public:
  static constexpr const char* kKey = "LastOpenGame";
  /// The last tick of year 9999, the latest time the local clock can tell.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  /// The stored stamp; empty when nothing is stored, or what is stored is not a whole number
  /// of ticks or not a possible time (before year 1 or after year 9999): a hand-edited or
  /// damaged file must not lock a reward.
  static std::optional<int64_t> Read();
  /// Stores ticks unless the stored stamp is later already; the stamp stored afterwards.
  static int64_t Advance(int64_t ticks);
  /// Parses decimal ticks: digits only, optionally signed, within 64 bits.
  static std::optional<int64_t> Parse(std::string_view text);
  /// Whether ticks are a time the local clock can tell.
  static bool IsPossible(int64_t ticks) { return ticks >= 0 && ticks <= kMaxTicks; }
  /// What a reward timer starts from at start-up: the stored stamp, even one that lies after
  /// now; with none stored (or a damaged one, said in one line), now is stored for the next
  /// timer to read and 0 is returned, so this timer's reward is due at once.
  static int64_t Load(int64_t now);
};
