#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hush {

// Reaches the record pool's bookkeeping, which no public call can release twice.
struct TweenManagerTestAccess {
  static void Release(TweenManager& m, TweenId id) { m.Release(id.index); }
};

namespace {

TEST(TweenDeathTest, ARecordReleasedTwiceStopsTheProgram) {
  if (!HUSH_ASSERTS) GTEST_SKIP() << "asserts are compiled out in this build";
  TestHarness h;
  float value = 0.0f;
  Tween t = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f);
  TweenId id = t.Id();
  h.Step(10);  // completed and released
  EXPECT_FALSE(t.IsActive());
  EXPECT_DEATH(TweenManagerTestAccess::Release(TweenManager::Get(), id),
               "a tween record was released twice");
}

}  // namespace
}  // namespace hush
