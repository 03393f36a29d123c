/*
 * Returns local time in ticks, from the system clock or from a replacement function kept in a
 * static, which NowTicks checks on each call.
 */
#include "engine/core/LocalClock.h"

#include <chrono>
#include <ctime>

namespace hush {
namespace {
std::function<int64_t()>& Source() {
  static std::function<int64_t()> source;
  return source;
}
}  // namespace

int64_t LocalClock::NowTicks() {
  if (Source()) return Source()();
  return SystemTicks();
}

void LocalClock::SetSource(std::function<int64_t()> source) { Source() = std::move(source); }

int64_t LocalClock::SystemTicks() {
  using namespace std::chrono;
  auto now = system_clock::now();
  int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is seconds east of UTC, daylight saving included: two hours ahead adds 7200 *
  // 10,000,000 ticks.
  return kUnixEpochTicks + unixTicks + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace hush
