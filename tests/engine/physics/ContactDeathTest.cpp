/*
 * Checks that stepping the physics world again from inside a contact handler ends the program with
 * a specific message, and that the same scene steps normally once the handler is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestHarness.h"
#include "tests/engine/physics/ContactLog.h"

namespace hush {
namespace {

TEST(ContactDeathTest, SteppingTheWorldFromAContactHandlerStopsTheProgram) {
  if (!HUSH_ASSERTS) GTEST_SKIP() << "asserts are compiled out in this build";
  TestHarness h;
  GameObject* walker = GameObject::Create("Walker");
  walker->AddComponent<Rigidbody2D>();
  walker->AddComponent<CircleCollider2D>()->radius = 0.25f;
  GameObject* zone = GameObject::Create("Zone");
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->isTrigger = true;
  auto* log = zone->AddComponent<ContactLog>();
  log->onEnter = [](Collider2D*) { PhysicsWorld::Get().Step(1.0f / 60.0f); };
  // EXPECT_DEATH runs the step in a child process, so the scene in this process is still unstepped
  // afterwards.
  EXPECT_DEATH(h.Step(), "the physics world was stepped from inside a contact handler");
  // Without the handler the same scene steps on quietly.
  log->onEnter = nullptr;
  h.Step();
  // The entry the child logged before dying is lost with it.
  EXPECT_EQ(log->events.size(), 1u);
}

}  // namespace
}  // namespace hush
