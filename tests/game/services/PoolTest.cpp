/*
 * Checks the object pools, the effects pools built on them, the list shuffle and the random name
 * labels. A pool makes some instances in advance under its own container, hands them out oldest
 * idle first, makes another when none is idle and takes them back at once or after a delay. The
 * tests follow instances by pointer and by their active flag, and count frames to time the delays,
 * at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHarness.h"
#include "game/services/ListUtility.h"
#include "game/services/PoolFx.h"
#include "game/services/PoolImpl.h"

using namespace hush;

namespace {

// Does nothing itself; a pool needs a component whose transform its container can hang under.
class Owner : public Component {};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Builds the template in code, so no asset file is needed. Registrations are shared by all
    // tests, hence the clearing in TearDown.
    Templates::Register("Spark", [] { return GameObject::Create("Spark"); });
    owner = GameObject::Create("owner")->AddComponent<Owner>();
  }
  void TearDown() override { Templates::ClearRegistrations(); }
  // Counts idle and picked instances alike, because a picked one stays under the container.
  int Children(PoolImpl<Transform*>& pool) { return pool.Container()->transform().childCount(); }
  TestHarness h;
  Owner* owner = nullptr;
};

TEST_F(PoolTest, AdvanceInstancesGrowthAndFifoReuse) {
  PoolImpl<Transform*> pool(Template{"Spark"}, 5, owner);
  ASSERT_NE(pool.Container(), nullptr);
  EXPECT_EQ(pool.Container()->name, "Spark Pool");
  EXPECT_EQ(pool.Container()->transform().parent(), &owner->transform());
  EXPECT_EQ(Children(pool), 5);
  EXPECT_TRUE(pool.GetAll().empty());
  Transform* first = pool.Container()->transform().GetChild(0);
  EXPECT_EQ(first->gameObject()->name, "Spark instance");
  EXPECT_FALSE(first->gameObject()->activeSelf());

  std::vector<Transform*> out;
  for (int i = 0; i < 6; ++i) out.push_back(pool.Pick());
  EXPECT_EQ(out[0], first) << "oldest idle first";
  EXPECT_EQ(Children(pool), 6) << "the sixth pick grows the pool by one";
  EXPECT_TRUE(out[5]->gameObject()->activeSelf());

  pool.Return(out[2]);
  // The second return must not queue the instance again, or two later picks would hand out the
  // same object.
  pool.Return(out[2]);
  EXPECT_EQ(pool.IdleCount(), 1u) << "a double return leaves one copy";
  // The idle queue is now out[2], followed by out[5], out[4], out[3], out[1] and out[0]: returned
  // instances join behind those already idle, the last picked first.
  pool.ReturnAll();
  EXPECT_TRUE(pool.GetAll().empty());
  EXPECT_EQ(pool.Pick(), out[2]) << "already idle ones stand first";
  EXPECT_EQ(pool.Pick(), out[5]) << "then the rest, last picked first";
}

// Every instance a pick hands out is awake, whether it was made in advance, reused after a
// return or made on demand.
TEST_F(PoolTest, APickedInstanceIsActiveWhereverItCameFrom) {
  PoolImpl<Transform*> pool(Template{"Spark"}, 1, owner);
  Transform* advance = pool.Pick();
  EXPECT_TRUE(advance->gameObject()->activeSelf()) << "made in advance";
  Transform* fresh = pool.Pick();
  EXPECT_TRUE(fresh->gameObject()->activeSelf()) << "made on demand";
  pool.Return(advance);
  h.Step();
  Transform* reused = pool.Pick();
  EXPECT_EQ(reused, advance);
  EXPECT_TRUE(reused->gameObject()->activeSelf()) << "reused";
  // A pool of GameObject pointers has to wake its instances just as one of components does.
  PoolImpl<GameObject*> objects(Template{"Spark"}, 1, owner);
  EXPECT_TRUE(objects.Pick()->activeSelf());
}

TEST_F(PoolTest, DelayedReturnCountsRealSecondsAndIsNotCancelled) {
  PoolImpl<Transform*> pool(Template{"Spark"}, 0, owner);
  EXPECT_EQ(Children(pool), 0);
  // Stops game time, so that only a delay counted in real seconds can run out.
  Time::timeScale = 0.0f;
  Transform* t = pool.PickDelayed(0.5f);
  EXPECT_TRUE(t->gameObject()->activeSelf());
  // 29 frames are about 0.483 seconds, just short of the 0.5 asked for; the next frame reaches it.
  h.Step(29);
  EXPECT_TRUE(t->gameObject()->activeSelf());
  h.Step(1);
  EXPECT_FALSE(t->gameObject()->activeSelf()) << "back after 0.5 real seconds at time scale 0";
  EXPECT_TRUE(pool.IsInPool(t));

  pool.ReturnDelayed(t, 0.1f);  // idle: schedules nothing
  Transform* again = pool.PickDelayed(0.5f);
  h.Step(15);
  // Returned by hand halfway, with its delayed return still pending for frame 30. The same
  // instance is then picked again at frame 15, so the old timer puts the new user's object away 15
  // frames later. A delayed return follows the instance, not the pick.
  pool.Return(again);
  Transform* third = pool.Pick();
  EXPECT_EQ(third, again);
  h.Step(15);
  EXPECT_FALSE(third->gameObject()->activeSelf()) << "the first delayed return still fires";
}

TEST_F(PoolTest, ClearThenPickRebuildsAndInitTwiceFails) {
  PoolImpl<Transform*> pool(Template{"Spark"}, 3, owner);
  try {
    // The constructor has already set the pool up, so this is the second Init.
    pool.Init();
    ADD_FAILURE() << "a second Init must fail";
  } catch (const PreconditionError& e) {
    EXPECT_STREQ(e.what(), "PoolImpl<Transform> Pool is already Init");
  }
  Transform* t = pool.PickDelayed(0.2f);
  // A Ref reads as empty once its object is destroyed, so it can be tested after the frame that
  // carries out the destruction. A plain pointer could not.
  Ref<GameObject> oldContainer = pool.Container();
  pool.Clear();
  h.Step();
  EXPECT_FALSE(oldContainer);
  // The return was due after 0.2 seconds, which is 12 frames, so 20 frames take the test well past
  // it.
  h.Step(20);  // the pending return finds its instance gone and does nothing
  Transform* fresh = pool.Pick();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(pool.Container(), nullptr);
  // The first pick after Clear builds the pool again at its original size: three instances, one of
  // them handed out and two idle.
  EXPECT_EQ(Children(pool), 3);
  EXPECT_EQ(pool.IdleCount(), 2u);
  (void)t;
}

TEST_F(PoolTest, MissingTemplateOrOwnerRaises) {
  EXPECT_THROW(PoolImpl<Transform*>(Template{"Nothing"}, 1, owner), PreconditionError);
  EXPECT_THROW(PoolImpl<Transform*>(Template{"Spark"}, 1, nullptr), PreconditionError);
}

TEST_F(PoolTest, EffectsPoolBuildsSevenPoolsAndGrowsOnDemand) {
  auto* go = GameObject::Create("fx");
  // Inactive until the template names are set, because the pools are built from them when the
  // component wakes.
  go->SetActive(false);
  auto* fx = go->AddComponent<PoolFx>();
  for (auto* t : {&fx->_hitFx, &fx->_bloodFx, &fx->_fireworkFx, &fx->_rainbowFx, &fx->_impactWaitFx, &fx->_impactFx,
                  &fx->_smokeFx}) {
    t->name = "Spark";
  }
  go->SetActive(true);
  EXPECT_EQ(Session::Find<PoolFx>(), fx);
  // One container per pool, in the order of the list above, so child 1 is the blood pool and child
  // 3 the rainbow pool.
  EXPECT_EQ(go->transform().childCount(), 7);
  EXPECT_EQ(go->transform().GetChild(3)->childCount(), 1) << "one rainbow in advance";
  Time::timeScale = 0.0f;
  for (int i = 0; i < 6; ++i) PoolFx::Show(&PoolFx::FxBloodPool, {1, 2, 0});
  EXPECT_EQ(go->transform().GetChild(1)->childCount(), 6);
  EXPECT_EQ(fx->FxBloodPool->GetAll().size(), 6u);
  h.Step(31);
  // The shown effects went back by themselves within 31 frames, about half a second, though game
  // time stands still.
  EXPECT_TRUE(fx->FxBloodPool->GetAll().empty());
  Destroy(go);
  h.Step();
  EXPECT_EQ(Session::Find<PoolFx>(), nullptr);
  PoolFx::Show(&PoolFx::FxHitPool, {});  // no pool: nothing, no crash
}

// Pools are built in order, so the two before the missing template stay usable. The failure ends
// as a logged error and does not escape from SetActive.
TEST_F(PoolTest, EffectsPoolStopsAtABrokenTemplate) {
  auto* go = GameObject::Create("fx");
  go->SetActive(false);
  auto* fx = go->AddComponent<PoolFx>();
  fx->_hitFx.name = "Spark";
  fx->_bloodFx.name = "Spark";
  fx->_fireworkFx.name = "Missing";
  go->SetActive(true);
  EXPECT_TRUE(fx->FxHitPool && fx->FxBloodPool);
  EXPECT_FALSE(fx->FxFireworkPool || fx->FxSmokePool);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Object is null"));
}

TEST(ListUtilityTest, ShuffleKeepsElementsAndReachesEveryOrder) {
  TestHarness h;
  std::vector<int> empty;
  EXPECT_TRUE(ListUtility::Shuffle(empty).empty());
  std::vector<int> one{4};
  EXPECT_EQ(ListUtility::Shuffle(one), std::vector<int>{4});
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    // A fresh list each round makes the counts independent of earlier shuffles. Three elements
    // have six orders, so each is expected 1000 times in 6000; 150 is about five standard
    // deviations.
    std::vector<int> v{1, 2, 3};
    orders[ListUtility::Shuffle(v)]++;
  }
  ASSERT_EQ(orders.size(), 6u);
  for (auto& [order, n] : orders) EXPECT_NEAR(n, 1000, 150);
}

}  // namespace

#include "engine/ui/Text.h"
#include "game/core/RandomName.h"
#include "game/services/Session.h"

namespace {

TEST(RandomNameTest, SplitKeepsEmptyEntriesAndCarriageReturns) {
  // The newline at the end gives a last, empty entry, and "\r" stays part of the name, so text
  // with Windows line ends keeps it.
  EXPECT_EQ(RandomName::Split("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(RandomName::Split("a\r\nb"), (std::vector<std::string>{"a\r", "b"}));
}

TEST(RandomNameTest, EveryLabelUsesTheFirstFileRead) {
  TestHarness h;
  // The names are static and shared by all labels, so they are emptied before the test to force a
  // read and after it to leave nothing behind.
  RandomName::names.clear();
  RandomName::namesLoaded = false;
  auto* a = GameObject::Create("a");
  auto* aText = a->AddComponent<Text>();
  auto* aName = a->AddComponent<RandomName>();
  aName->nameTxt = aText;
  aName->namesFile = "data/names.txt";
  auto* b = GameObject::Create("b");
  auto* bText = b->AddComponent<Text>();
  auto* bName = b->AddComponent<RandomName>();
  bName->nameTxt = bText;
  // This file does not exist. Had the second label tried to read it, there would be an error line
  // or an empty text.
  bName->namesFile = "data/no-such-names.txt";
  h.Step();
  EXPECT_FALSE(aText->text().empty());
  EXPECT_FALSE(bText->text().empty()) << "the second label reuses the names already split";
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  RandomName::names.clear();
  RandomName::namesLoaded = false;
}

}  // namespace
