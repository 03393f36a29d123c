#pragma once
#include <cstdint>
#include <functional>

namespace hush {

/// Wall-clock time on the local clock as ticks of 100 ns since the start of year 1, the unit
/// reward timers are stored in. The source can be replaced so tests control the date.
class LocalClock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
  /// Ticks at 1970-01-01 00:00, the Unix epoch.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  /// The current local time in ticks.
  static int64_t NowTicks();
  /// Replaces the clock (tests); an empty function restores the system clock.
  static void SetSource(std::function<int64_t()> source);
  /// The system's local time in ticks, ignoring any replacement.
  static int64_t SystemTicks();
};

}  // namespace hush
