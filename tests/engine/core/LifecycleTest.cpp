/*
 * Checks when the engine calls component hooks and how destruction, handles, component search and
 * reparenting behave. Recorder components append their label and the hook's name to one global
 * list, and the tests step the harness by whole frames and compare that list with an expected
 * sequence. The fixture clears the list before each test, and tests clear it again midway so that
 * a comparison covers just the calls since then. Destroy takes effect inside the next Step, so
 * several tests look at the state on both sides of that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/testing/TestHarness.h"

using namespace hush;

namespace {

// One list for all recorders, so that order between components can be compared as well as order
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

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  TestHarness h;
};

TEST_F(LifecycleTest, HooksRunInDocumentedOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(gCalls, (Calls{"a.Awake", "a.OnEnable"}));
  gCalls.clear();
  h.Step();
  EXPECT_EQ(gCalls, (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  gCalls.clear();
  // The Step while inactive must add nothing between OnDisable and OnEnable. Start is absent from
  // this list and ran in the earlier frame.
  go->SetActive(false);
  h.Step();
  go->SetActive(true);
  EXPECT_EQ(gCalls, (Calls{"a.OnDisable", "a.OnEnable"}));
  gCalls.clear();
  Destroy(go);
  EXPECT_TRUE(gCalls.empty()) << "destruction is deferred to the end of the frame";
  h.Step();
  EXPECT_EQ(gCalls, (Calls{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeAndGetsNoUpdates) {
  auto* parent = GameObject::Create("p");
  // The parent is switched off before the child exists, so AddComponent below lands on an object
  // that is already inactive through its parent and must hold back even Awake.
  parent->SetActive(false);
  auto* child = GameObject::Create("c", &parent->transform());
  child->AddComponent<Recorder>("c");
  h.Step(2);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  // The list is not cleared between this call and the Step, so the test fixes the order of the
  // five hooks but not which of the two calls ran Awake and OnEnable.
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
  // The first frame also holds the Start calls. Clearing after it leaves a frame of updates alone,
  // where both Updates must come before the first LateUpdate.
  h.Step();
  gCalls.clear();
  h.Step();
  EXPECT_EQ(gCalls, (Calls{"x.Update", "y.Update", "x.LateUpdate", "y.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsAbsentAfterDestructionIncludingChildren) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", &parent->transform());
  auto* comp = child->AddComponent<Recorder>("c");
  // These handles are what may be tested after the frame ends. The raw pointers they were made
  // from dangle once the objects are gone.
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
  // A handle to a live object must read as present, which shows that the absent results above come
  // from destruction.
  EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  Ref<Recorder> ref = r;
  // Passing the component rather than its object removes just that component, so go can still be
  // used after the Step.
  Destroy(r);
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(go));
}

// Passes destruction on: when this component is destroyed it destroys its victim as well, from
// inside the engine's own destruction work.
class Destroyer : public Component {
 public:
  Ref<GameObject> victim;
  void OnDestroy() override {
    // The victim may be unset or already gone by now, so the handle is tested before its pointer
    // is taken.
    if (victim) Destroy(victim.Get());
  }
};

TEST_F(LifecycleTest, OnDestroyMayDestroyOtherObjects) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  a->AddComponent<Destroyer>()->victim = b;
  Ref<GameObject> bRef = b;
  // b is not queued until a's OnDestroy runs, in the middle of the frame's destruction. A single
  // Step must still remove it, so late additions are handled in the same frame.
  Destroy(a);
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
  // Switching off the middle object makes leaf inactive in the hierarchy too. The default child
  // search then skips its Marker, while passing true includes inactive objects.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(leaf->GetComponentInParent<OtherMarker>(), o);
  // The path is relative to the searching transform, so it leaves out "root", and it resolves
  // through the inactive mid.
  EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
}

TEST_F(LifecycleTest, ReparentingKeepsOrResetsWorldPosition) {
  auto* parent = GameObject::Create("p");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localScale = {2, 2, 1};
  auto* a = GameObject::Create("a");
  a->transform().localPosition = {1, 1, 0};
  // Passing true keeps the world position, so the local one is recomputed: (1 - 10) / 2 = -4.5
  // with the parent at 10 and its scale of 2.
  a->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(a->transform().position().x, 1.0f, 1e-5);
  EXPECT_NEAR(a->transform().localPosition.x, -4.5f, 1e-5);
  auto* b = GameObject::Create("b");
  b->transform().localPosition = {1, 1, 0};
  // Passing false keeps the local position, so the object moves in the world: 10 + 1 * 2 = 12.
  b->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(b->transform().position().x, 12.0f, 1e-5);
  // b's scaled offset from the parent is (2, 2). A quarter turn about z makes it (-2, 2), which
  // puts b at x = 10 - 2 = 8 and y = 0 + 2 = 2.
  parent->transform().SetEulerAngles({0, 0, 90});
  EXPECT_NEAR(b->transform().position().x, 8.0f, 1e-4);
  EXPECT_NEAR(b->transform().position().y, 2.0f, 1e-4);
  // A parent inside one's own subtree is refused rather than making a cycle.
  parent->transform().SetParent(&b->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

}  // namespace
