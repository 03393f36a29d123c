/*
 * Checks when and in what order component hooks run, how destruction reaches objects, components
 * and Refs, and how lookups and reparenting behave. Recorder hooks append to the shared gCalls; a
 * test changes objects or steps frames through the harness, then compares the list as a whole.
 * Clearing the list between actions limits a comparison to what came after. Scripted runs actions
 * inside a chosen hook and frame, to test changes made in the middle of one. Destruction waits for
 * the frame, so a test has to step before it looks for the effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHarness.h"

using namespace hush;

namespace {

// One list for all recorders, so the order between different objects shows as well as the order
// within one.
std::vector<std::string> gCalls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void Awake() override { gCalls.push_back(label_ + ".Awake"); }
  void OnEnable() override { gCalls.push_back(label_ + ".OnEnable"); }
  void Start() override { gCalls.push_back(label_ + ".Start"); }
  void Update() override { gCalls.push_back(label_ + ".Update"); }
  void LateUpdate() override { gCalls.push_back(label_ + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(label_ + ".OnDestroy"); }

 private:
  std::string label_;
};

using Calls = std::vector<std::string>;

// GoogleTest makes a new fixture for each test, so objects and frame numbers do not carry over
// through h. gCalls is global and would, hence the clearing.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  TestHarness h;
};

TEST_F(LifecycleTest, HooksRunInDocumentedOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  // Both hooks have run by the time AddComponent returns; Start waits for the first Step.
  EXPECT_EQ(gCalls, (Calls{"a.Awake", "a.OnEnable"}));
  gCalls.clear();
  h.Step();
  EXPECT_EQ(gCalls, (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  gCalls.clear();
  go->SetActive(false);
  h.Step();
  go->SetActive(true);
  // The frame stepped while inactive adds nothing, and becoming active again does not repeat
  // Awake.
  EXPECT_EQ(gCalls, (Calls{"a.OnDisable", "a.OnEnable"}));
  gCalls.clear();
  Destroy(go);
  EXPECT_TRUE(gCalls.empty()) << "destruction is deferred to the end of the frame";
  h.Step();
  // Destroy was called between frames, and the object gets no Update or LateUpdate in the Step
  // that removes it. Called from inside an Update, it lets the target finish that frame, as frame
  // 4 of the long test below shows.
  EXPECT_EQ(gCalls, (Calls{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeAndGetsNoUpdates) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  // The child's own active flag is never touched; it is inactive only through its parent, and that
  // alone holds back even Awake.
  auto* child = GameObject::Create("c", &parent->transform());
  child->AddComponent<Recorder>("c");
  h.Step(2);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  h.Step();
  EXPECT_EQ(gCalls, (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsObjectActive) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  h.Step();
  gCalls.clear();
  r->SetEnabled(false);
  h.Step();
  EXPECT_EQ(gCalls, (Calls{"a.OnDisable"}));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrder) {
  GameObject::Create("x")->AddComponent<Recorder>("x");
  GameObject::Create("y")->AddComponent<Recorder>("y");
  h.Step();
  gCalls.clear();
  h.Step();
  // The Update pass is finished for both objects before the first LateUpdate runs.
  EXPECT_EQ(gCalls, (Calls{"x.Update", "y.Update", "x.LateUpdate", "y.LateUpdate"}));
}

// Runs a script of actions from inside its own hooks: ("Update", 2) is its Update in frame 2.
class Scripted : public Recorder {
 public:
  using Recorder::Recorder;
  std::map<std::pair<std::string, int64_t>, std::function<void()>> script;
  // The base hook records first, so whatever the action causes appears in gCalls after this
  // component's own entry.
  void Start() override { Recorder::Start(), Run("Start"); }
  void Update() override { Recorder::Update(), Run("Update"); }
  void LateUpdate() override { Recorder::LateUpdate(), Run("LateUpdate"); }

 private:
  void Run(const std::string& hook) {
    // An action runs only if both the hook name and the current frame number match its key; other
    // calls just record.
    if (auto it = script.find({hook, Time::frameCount}); it != script.end()) it->second();
  }
};

// A component without per-frame hooks of its own, as most are.
class Quiet : public Component {
 public:
  explicit Quiet(std::string label) : label_(std::move(label)) {}
  void Start() override { gCalls.push_back(label_ + ".Start"); }

 private:
  std::string label_;
};

// The frame loop keeps lists of what waits to start and what has per-frame hooks; whatever
// happens inside a frame, every Start and hook runs when, and in the order, the plain rules say:
// Start before the first Update, a component made during a Start pass starts in that pass, one
// made or enabled during Update starts next frame, an older component enabled during a Start
// pass waits a frame, and hooks run in creation order.
TEST_F(LifecycleTest, StartsAndHooksFollowTheRulesWhateverChangesInsideAFrame) {
  auto frameOf = [] { return std::to_string(Time::frameCount) + ":"; };
  auto* a = GameObject::Create("a")->AddComponent<Scripted>("a");
  auto* b = GameObject::Create("b")->AddComponent<Recorder>("b");
  // Awake and OnEnable have already run here, but Start has not. It stays pending until b is
  // enabled in frame 2 and then runs in frame 3.
  b->SetEnabled(false);
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject::Create("c", &hidden->transform())->AddComponent<Recorder>("c");
  GameObject::Create("d")->AddComponent<Quiet>("d");
  auto* h1 = GameObject::Create("h")->AddComponent<Recorder>("h");
  h1->SetEnabled(false);
  // Declared out here because e's Start action uses it in frame 3, long after the Update action
  // that sets it has returned; a local of that action would be gone.
  Recorder* i1 = nullptr;
  // Made while the Start pass is running, g joins the end of it: d.Start comes first, then
  // g.Start, and g also updates in frame 1.
  a->script[{"Start", 1}] = [&] { GameObject::Create("g")->AddComponent<Recorder>("g"); };
  // Everything enabled or made here gets its OnEnable at once, but no Start or Update before frame
  // 3. Only g, already started, still updates in frame 2.
  a->script[{"Update", 2}] = [&] {
    b->SetEnabled(true);
    hidden->SetActive(true);
    auto* e = GameObject::Create("e")->AddComponent<Scripted>("e");
    i1 = GameObject::Create("i")->AddComponent<Recorder>("i");
    i1->SetEnabled(false);
    // This runs in the middle of the Start pass of frame 3. i was created after e, so its turn is
    // still to come and it starts in this pass. h was created before e, so its turn is over: it
    // starts in frame 4 and has no Update in frame 3.
    e->script[{"Start", 3}] = [&] { h1->SetEnabled(true), i1->SetEnabled(true); };
    // a has already had its LateUpdate when this runs, so a.OnDisable lands between e.LateUpdate
    // and i.LateUpdate.
    e->script[{"LateUpdate", 3}] = [&] { a->SetEnabled(false); };
  };
  // b's turn comes after a's, yet b still gets its Update and LateUpdate in this frame; OnDisable
  // and OnDestroy follow at the end.
  a->script[{"Update", 4}] = [&] { Destroy(b); };
  for (int frame = 1; frame <= 5; ++frame) {
    // Done before the list is cleared, so a.OnEnable is not part of the expected line. Frame 4
    // also shows that a second enabling does not repeat Start.
    if (frame == 4) a->SetEnabled(true);
    gCalls.clear();
    h.Step();
    std::string got;
    for (const std::string& c : gCalls) got += " " + c;
    // Joins the frame's calls into one string, so that a mismatch prints the whole frame. The
    // number in front also checks that frameCount is in step with the loop.
    gCalls = {frameOf() + got};
    // Indexed by frame number, and frames start at 1, so entry 0 is an unused blank.
    static const char* kExpected[] = {
        "",
        "1: a.Start g.Awake g.OnEnable d.Start g.Start a.Update g.Update a.LateUpdate g.LateUpdate",
        "2: a.Update b.OnEnable c.Awake c.OnEnable e.Awake e.OnEnable i.Awake i.OnEnable i.OnDisable g.Update "
        "a.LateUpdate g.LateUpdate",
        "3: b.Start c.Start e.Start h.OnEnable i.OnEnable i.Start a.Update b.Update c.Update g.Update e.Update i.Update "
        "a.LateUpdate b.LateUpdate c.LateUpdate g.LateUpdate e.LateUpdate a.OnDisable i.LateUpdate",
        "4: h.Start a.Update b.Update c.Update h.Update g.Update e.Update i.Update a.LateUpdate b.LateUpdate "
        "c.LateUpdate h.LateUpdate g.LateUpdate e.LateUpdate i.LateUpdate b.OnDisable b.OnDestroy",
        "5: a.Update c.Update h.Update g.Update e.Update i.Update a.LateUpdate c.LateUpdate h.LateUpdate g.LateUpdate "
        "e.LateUpdate i.LateUpdate",
    };
    EXPECT_EQ(gCalls[0], kExpected[frame]) << "frame " << frame;
  }
}

TEST_F(LifecycleTest, RefReadsAbsentAfterDestructionIncludingChildren) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", &parent->transform());
  auto* comp = child->AddComponent<Recorder>("c");
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Ref<Recorder> compRef = comp;
  Destroy(parent);
  EXPECT_TRUE(parentRef && childRef && compRef) << "still there until the frame ends";
  h.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  // A new object reusing the slot is not mistaken for the old one.
  auto* fresh = GameObject::Create("fresh");
  EXPECT_FALSE(parentRef);
  // Shows that the Refs above are empty because their objects are gone, not because a Ref to a
  // live object reads as empty.
  EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  Ref<Recorder> ref = r;
  Destroy(r);
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(go));
}

class Destroyer : public Component {
 public:
  // A Ref and not a plain pointer, so OnDestroy can tell whether the victim is already gone.
  Ref<GameObject> victim;
  void OnDestroy() override {
    if (victim) Destroy(victim.Get());
  }
};

TEST_F(LifecycleTest, OnDestroyMayDestroyOtherObjects) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  a->AddComponent<Destroyer>()->victim = b;
  Ref<GameObject> bRef = b;
  Destroy(a);
  // One Step is enough: b, marked for destruction while a is being destroyed, goes in the same
  // frame and does not wait for the next.
  h.Step();
  EXPECT_FALSE(bRef);
}

class Marker : public Component {};
class OtherMarker : public Component {};

TEST_F(LifecycleTest, FindsComponentsInChildrenAndParents) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", &root->transform());
  auto* leaf = GameObject::Create("leaf", &mid->transform());
  auto* m = leaf->AddComponent<Marker>();
  auto* o = root->AddComponent<OtherMarker>();
  // This makes leaf inactive in the hierarchy too, so the downward search skips its Marker unless
  // true is passed to include inactive objects. The upward search from leaf and the path lookup
  // still work.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(leaf->GetComponentInParent<OtherMarker>(), o);
  EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
}

TEST_F(LifecycleTest, ReparentingKeepsOrResetsWorldPosition) {
  auto* parent = GameObject::Create("p");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localScale = {2, 2, 1};
  auto* a = GameObject::Create("a");
  a->transform().localPosition = {1, 1, 0};
  // With true the world position stays at x = 1, so the local one is worked back through the
  // parent's position and scale: (1 - 10) / 2 = -4.5.
  a->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(a->transform().position().x, 1.0f, 1e-5);
  EXPECT_NEAR(a->transform().localPosition.x, -4.5f, 1e-5);
  auto* b = GameObject::Create("b");
  b->transform().localPosition = {1, 1, 0};
  // With false the local position stays at (1, 1) and the world position moves: 10 + 2 * 1 = 12.
  b->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(b->transform().position().x, 12.0f, 1e-5);
  // The scaled offset (2, 2) turns by 90 degrees into (-2, 2), which puts b at x = 10 - 2 = 8 and
  // y = 0 + 2 = 2.
  parent->transform().SetEulerAngles({0, 0, 90});
  EXPECT_NEAR(b->transform().position().x, 8.0f, 1e-4);
  EXPECT_NEAR(b->transform().position().y, 2.0f, 1e-4);
  // A parent inside one's own subtree is refused rather than making a cycle.
  parent->transform().SetParent(&b->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

}  // namespace
