/*
 * Tests event dispatch, the seeded random source with its named streams, and the tick clock.
 * Random and LocalClock are reached through static calls, so what one test sets can outlast it:
 * the random tests seed before they draw, and the clock test hands its source back. Random
 * sequences are compared with a replay after reseeding, not with fixed numbers, so another
 * generator could pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Random.h"

using namespace hush;

TEST(EventTest, CallsInOrderAndToleratesUnsubscribeDuringRaise) {
  Event<int> e;
  std::vector<int> calls;
  // Captured by reference, because the first handler is subscribed before this id exists and reads
  // it only once Invoke runs.
  int second = 0;
  e.Subscribe([&](int v) {
    calls.push_back(v);
    e.Unsubscribe(second);  // removed before its turn: skipped
  });
  second = e.Subscribe([&](int v) { calls.push_back(v * 10); });
  e.Subscribe([&](int v) { calls.push_back(v * 100); });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 100}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST(RandomTest, RangesAndSeeding) {
  Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
  std::set<int> seen;
  // The range 2 to 5 can give 2, 3 and 4, so 2000 draws make it practically certain that all three
  // turn up.
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5) << "upper bound is exclusive";
    seen.insert(v);
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(seen.size(), 3u);
  // An empty range gives back its lower bound.
  EXPECT_EQ(Random::Range(4, 4), 4);
}

// A named stream repeats under a seed, starts again when the shared source is seeded, differs
// from other names and from other seeds, and however much it draws the shared sequence is the
// same.
TEST(RandomTest, NamedStreamsRepeatUnderASeedAndNeverMoveTheSharedSequence) {
  auto draws = [](std::string_view name) {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Stream(name).Range(0, 1'000'000));
    return out;
  };
  Random::InitState(7);
  const int shared = Random::Range(0, 1'000'000);
  const std::vector<int> sound = draws("sound");

  Random::InitState(7);
  EXPECT_EQ(draws("sound"), sound) << "seeding starts a stream again";
  EXPECT_NE(draws("interface"), sound);
  // With the two draws calls above, 116 stream values are taken before the shared source gives its
  // first, which must still equal the one drawn straight after seeding.
  for (int i = 0; i < 100; ++i) Random::Stream("interface").Value();
  EXPECT_EQ(Random::Range(0, 1'000'000), shared) << "stream draws leave the shared source alone";

  Random::InitState(8);
  EXPECT_NE(draws("sound"), sound);
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Stream("sound").Range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    float f = Random::Stream("sound").Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
}

// 978,307,200 is the Unix time of the same instant, so the Unix epoch must lie 63,113,904,000 -
// 978,307,200 = 62,135,596,800 s after year one.
TEST(LocalClockTest, TicksAreHundredNanosecondsSinceYearOne) {
  // 2001-01-01 00:00 is 63,113,904,000 s after 0001-01-01.
  EXPECT_EQ(LocalClock::kUnixEpochTicks + 978'307'200LL * LocalClock::kTicksPerSecond,
            63'113'904'000LL * LocalClock::kTicksPerSecond);
  LocalClock::SetSource([] { return int64_t{42}; });
  EXPECT_EQ(LocalClock::NowTicks(), 42);
  // Without this the fixed 42 would stay in place for later tests; after it the clock reads a
  // present-day time again.
  LocalClock::SetSource(nullptr);
  EXPECT_GT(LocalClock::NowTicks(), LocalClock::kUnixEpochTicks);
}
