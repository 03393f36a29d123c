/*
 * Checks how routines and delayed calls advance with frames, scaled time and real time, and what
 * ends them early. The components here note frame numbers or bump counters as their routines pass
 * each wait, and the tests step the harness and read those marks. StartRoutine runs the body at
 * once up to its first wait, so a count taken before a wait is one ahead of the number of frames
 * stepped. Time::timeScale is shared static state, set to 0 to tell the scaled clock from the real
 * one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHarness.h"

using namespace hush;

namespace {

class Runner : public Component {
 public:
  std::vector<int64_t> marks;  // frame numbers at which the routine passed each step
  bool finished = false;

  // The size of marks tells where the routine is: 1 while waiting for the next frame, 2 in the
  // scaled wait, 3 in the real-time wait, and 4 once finished.
  Routine Steps() {
    marks.push_back(Time::frameCount);
    co_await NextFrame{};
    marks.push_back(Time::frameCount);
    co_await Seconds{0.5f};
    marks.push_back(Time::frameCount);
    co_await RealSeconds{0.5f};
    marks.push_back(Time::frameCount);
    finished = true;
  }
  // The counter is kept as a pointer across the waits, so the caller's variable has to outlive the
  // running routine.
  Routine Child(int* counter) {
    co_await NextFrame{};
    ++*counter;
    co_await NextFrame{};
    ++*counter;
  }
  // Awaiting another routine suspends this one until the child has run to its end, so finished
  // also marks the child's completion.
  Routine Parent(int* counter) {
    co_await Child(counter);
    finished = true;
  }
  // Never ends by itself, so it stops only when something outside stops it. It counts before
  // waiting: one tick at the start and one per frame, which makes 4 after three frames.
  Routine Forever(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await NextFrame{};
    }
  }
};

// Starts a routine from inside the frame, in Start and in its first Update, each recording the
// frame on either side of one NextFrame.
class StartsFromHooks : public Component {
 public:
  std::vector<int64_t> fromStart, fromUpdate;
  void Start() override { StartRoutine(Record(fromStart)); }
  void Update() override {
    // Record adds its first mark before StartRoutine returns, so the vector is no longer empty at
    // the next Update and the routine is started just once.
    if (fromUpdate.empty()) StartRoutine(Record(fromUpdate));
  }
  // The suspended routine holds a reference to the vector, not a copy. Both callers pass members
  // of this component, so the vector lives as long as the routine's owner.
  Routine Record(std::vector<int64_t>& marks) {
    marks.push_back(Time::frameCount);
    co_await NextFrame{};
    marks.push_back(Time::frameCount);
  }
};

// The routine pass runs after Start and Update in the same frame: a routine started there must
// not count that pass as its next frame.
TEST(RoutineTest, ARoutineStartedInsideAFrameWaitsAWholeFrameAtNextFrame) {
  TestHarness h;
  auto* c = GameObject::Create("c")->AddComponent<StartsFromHooks>();
  h.Step(3);
  ASSERT_EQ(c->fromStart.size(), 2u);
  ASSERT_EQ(c->fromUpdate.size(), 2u);
  EXPECT_EQ(c->fromStart[1] - c->fromStart[0], 1);
  EXPECT_EQ(c->fromUpdate[1] - c->fromUpdate[0], 1);
}

TEST(RoutineTest, WaitsFrameThenScaledThenRealSeconds) {
  TestHarness h;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartRoutine(r->Steps());
  ASSERT_EQ(r->marks.size(), 1u) << "a routine runs at once up to its first wait";
  h.Step();
  EXPECT_EQ(r->marks.size(), 2u);
  // The Step above ended the NextFrame wait and began the 0.5 s one. After 29 more frames 29/60 s
  // has passed, about 0.483, so the wait must still hold; the 30th frame completes it.
  h.Step(29);
  EXPECT_EQ(r->marks.size(), 2u);
  h.Step();
  EXPECT_EQ(r->marks.size(), 3u) << "0.5 s at 60 fps is 30 frames";
  // By now the routine is in its real-time wait, so stopping scaled time must not delay it: 30
  // frames still bring 0.5 s of real time.
  Time::timeScale = 0.0f;
  h.Step(30);
  EXPECT_TRUE(r->finished) << "real seconds pass while the time scale is 0";
}

TEST(RoutineTest, ScaledWaitFreezesAtTimeScaleZero) {
  TestHarness h;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartRoutine(r->Steps());
  h.Step();
  Time::timeScale = 0.0f;
  // Two real seconds pass here, four times the wait, yet none of it may count. The 30 frames after
  // the scale returns to 1 then cover the whole 0.5 s.
  h.Step(120);
  EXPECT_EQ(r->marks.size(), 2u);
  Time::timeScale = 1.0f;
  h.Step(30);
  EXPECT_EQ(r->marks.size(), 3u);
}

TEST(RoutineTest, NestedRoutineIsAwaited) {
  TestHarness h;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  int counter = 0;
  r->StartRoutine(r->Parent(&counter));
  // The child counts once in each of these two frames and ends in the second, and the parent
  // resumes in that same frame.
  h.Step(2);
  EXPECT_EQ(counter, 2);
  EXPECT_TRUE(r->finished) << "the parent goes on in the frame its child ends";
  h.Step();
  EXPECT_TRUE(r->finished);
}

TEST(RoutineTest, StopsWhenOwnerIsDestroyedOrDeactivatedOrStopped) {
  TestHarness h;
  int ticksA = 0, ticksB = 0, ticksC = 0;
  auto* a = GameObject::Create("a")->AddComponent<Runner>();
  auto* b = GameObject::Create("b")->AddComponent<Runner>();
  auto* c = GameObject::Create("c")->AddComponent<Runner>();
  a->StartRoutine(a->Forever(&ticksA));
  b->StartRoutine(b->Forever(&ticksB));
  auto handle = c->StartRoutine(c->Forever(&ticksC));
  h.Step(3);
  EXPECT_EQ(ticksA, 4);
  Destroy(a->gameObject());
  // Deactivating and StopRoutine act at once, so these two counters stay at 4. Destroy waits for
  // the end of the frame, which is why the first routine gets one more tick.
  b->gameObject()->SetActive(false);
  c->StopRoutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  h.Step(10);
  EXPECT_EQ(ticksA, 5) << "the destroyed object's routine ran in its last frame only";
  EXPECT_EQ(ticksB, 4);
  EXPECT_EQ(ticksC, 4);
  b->gameObject()->SetActive(true);
  h.Step(3);
  EXPECT_EQ(ticksB, 4) << "re-activation does not resurrect a stopped routine";
  // Stopped routines must leave the engine's list, not merely be skipped.
  EXPECT_EQ(h.engine().RoutineCount(), 0u);
}

// A routine that outlives the object it talks about re-checks its handle after resuming.
class Watcher : public Component {
 public:
  Ref<GameObject> target;
  int seenAlive = 0;
  bool sawGone = false;
  Routine Watch() {
    for (int i = 0; i < 5; ++i) {
      co_await NextFrame{};
      // The target may have been destroyed during the wait, so the handle is tested after every
      // resume and never carried over as a raw pointer.
      if (target) ++seenAlive;
      else sawGone = true;
    }
  }
};

TEST(RoutineTest, RoutineOutlivingItsTargetSeesItGone) {
  TestHarness h;
  auto* target = GameObject::Create("target");
  auto* w = GameObject::Create("w")->AddComponent<Watcher>();
  w->target = target;
  w->StartRoutine(w->Watch());
  h.Step();
  // The first Step gave one sighting. The target lasts to the end of the next frame, which gives
  // the second, and the loop's other three rounds find it gone.
  Destroy(target);
  h.Step(5);
  EXPECT_EQ(w->seenAlive, 2);
  EXPECT_TRUE(w->sawGone);
}

TEST(RoutineTest, StartingOnInactiveObjectIsRefusedWithALogLine) {
  TestHarness h;
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->gameObject()->SetActive(false);
  // Steps() is called before StartRoutine can refuse, so empty marks also show that creating a
  // routine runs none of its body.
  auto handle = r->StartRoutine(r->Steps());
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(r->marks.empty());
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "inactive"));
}

class Caller : public Component {
 public:
  int named = 0;
  int scaled = 0;
  int real = 0;
  // Invoke by name finds only methods declared this way. Awake runs during AddComponent on an
  // active object, so the name is known before the tests use it.
  void Awake() override { DeclareMethod("Ping", [this] { ++named; }); }
};

TEST(DelayedCallTest, ScaledAndRealCallsWithTimeScaleZero) {
  TestHarness h;
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke("Ping", 1.0f);
  c->Invoke([c] { ++c->scaled; }, 1.0f);
  // The last argument puts this call on real time. The two above have the same delay but follow
  // scaled time.
  c->Invoke([c] { ++c->real; }, 1.0f, true);
  Time::timeScale = 0.0f;
  h.Step(120);
  EXPECT_EQ(c->named, 0);
  EXPECT_EQ(c->scaled, 0);
  EXPECT_EQ(c->real, 1) << "a real-time call fires while the time scale is 0, exactly once";
  EXPECT_TRUE(c->IsInvoking("Ping"));
  Time::timeScale = 1.0f;
  // The 120 frozen frames count for nothing, so the scaled calls still need a full second: 59
  // frames are too few and the 60th fires them.
  h.Step(59);
  EXPECT_EQ(c->named, 0);
  h.Step(1);
  EXPECT_EQ(c->named, 1);
  EXPECT_EQ(c->scaled, 1);
  EXPECT_FALSE(c->IsInvoking("Ping"));
}

TEST(DelayedCallTest, CancelAndOwnerDestructionDropCalls) {
  TestHarness h;
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke("Ping", 0.1f);
  c->CancelInvoke("Ping");
  int fired = 0;
  auto* d = GameObject::Create("d")->AddComponent<Caller>();
  d->Invoke([&fired] { ++fired; }, 0.1f);
  // The call is due after about 6 frames, while its owner goes at the end of the first. The 30
  // frames below run well past the due time.
  Destroy(d->gameObject());
  h.Step(30);
  EXPECT_EQ(c->named, 0);
  EXPECT_EQ(fired, 0);
  // The error line is expected straight from Invoke, as no frame is stepped before the check.
  c->Invoke("Missing", 0.1f);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "no method named Missing"));
}

}  // namespace
