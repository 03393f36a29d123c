#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

// Runs a function from its Update.
class RunInUpdate : public Component {
 public:
  std::function<void()> fn;
  void Update() override {
    if (fn) fn();
  }
};

// Each case breaks one invariant the engine checks; the process must stop with the line that
// names it. The harness is made before the death statement, so the child that dies creates no
// files of its own (its parent cleans up the harness's folder).
TEST(EngineInvariantsDeathTest, BreakingAnInvariantStopsWithALineThatNamesIt) {
  if (!HUSH_ASSERTS) GTEST_SKIP() << "asserts are compiled out in this build";
  struct Case {
    const char* name;
    std::function<void(TestHarness&)> breakIt;
    const char* line;
  };
  const Case cases[] = {
      {"a stale Ref dereferenced",
       [](TestHarness& h) {
         GameObject* go = GameObject::Create("Gone");
         Ref<GameObject> ref = go;
         Destroy(go);
         h.Step();
         (void)ref->name;
       },
       "a Ref to a destroyed or never set object was dereferenced"},
      {"a never set Ref dereferenced", [](TestHarness&) { (void)Ref<GameObject>()->name; },
       "a Ref to a destroyed or never set object was dereferenced"},
      {"objects destroyed at once from inside Update",
       [](TestHarness& h) {
         GameObject::Create("Bystander");
         GameObject::Create("Wrecker")->AddComponent<RunInUpdate>()->fn = [] {
           Engine::Get().DestroyAllObjects();
         };
         h.Step();
       },
       "objects destroyed at once from inside Update or LateUpdate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHarness h;
    EXPECT_DEATH(c.breakIt(h), c.line);
  }
}

TEST(EngineInvariantsDeathTest, NoEngineIsAnAssertionNotACrash) {
  if (!HUSH_ASSERTS) GTEST_SKIP() << "asserts are compiled out in this build";
  EXPECT_DEATH(Engine::Get(), "no engine exists");
}

}  // namespace
}  // namespace hush
