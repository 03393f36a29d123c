/*
 * Compares the bounds a sprite renderer reports with bounds recomputed from its matrix, size and
 * pivot, after one change to its pose or shape. Each case runs twice, with the change applied
 * directly between frames or handed to a component that applies it during the next step. Either
 * way a single step follows, and then both the rectangle and the visibility flag must agree with
 * the recomputed values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

// Runs a change from inside its Update, once.
class ChangeInUpdate : public Component {
 public:
  std::function<void()> change;
  void Update() override {
    // The member is emptied before the call runs, so later frames find nothing to do.
    if (change) std::exchange(change, nullptr)();
  }
};

// The sprite's bounds worked out afresh from its world matrix.
RectF FreshBounds(const SpriteRenderer& r) {
  // A size that is non-zero on either axis replaces the sprite's own world size.
  glm::vec2 s = (r.size.x != 0.0f || r.size.y != 0.0f) ? r.size : r.sprite.WorldSize();
  glm::mat4 m = r.transform().LocalToWorldMatrix();
  glm::vec2 lo(1e30f), hi(-1e30f);
  // All four corners are needed because a turn changes which ones are outermost: a 1 x 1 square
  // turned 45 degrees spans about 1.41 units.
  for (float fx : {0.0f, 1.0f}) {
    for (float fy : {0.0f, 1.0f}) {
      // The pivot is a fraction of the size: with pivot {0, 1}, x runs from 0 to s.x and y from
      // -s.y to 0.
      glm::vec2 local((fx - r.sprite.pivot.x) * s.x, (fy - r.sprite.pivot.y) * s.y);
      glm::vec2 w(m * glm::vec4(local, 0.0f, 1.0f));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A sprite's bounds are kept while its world pose and size stay: every change, between frames
// or from inside an Update, must show in the bounds and in whether culling finds it in view.
TEST(Culling, SpriteBoundsFollowEveryChangeOfPoseAndSize) {
  struct Case {
    const char* change;
    std::function<void(GameObject* room, SpriteRenderer* sprite)> apply;
  };
  const Case cases[] = {
      {"nothing", [](GameObject*, SpriteRenderer*) {}},
      {"its room moves out of view", [](GameObject* room, SpriteRenderer*) { room->transform().localPosition.x = 40.0f; }},
      {"its room turns", [](GameObject* room, SpriteRenderer*) { room->transform().SetLocalEulerAngles({0, 0, 45}); }},
      {"its room grows", [](GameObject* room, SpriteRenderer*) { room->transform().localScale = {3, 3, 1}; }},
      {"the sprite moves out of view", [](GameObject*, SpriteRenderer* s) { s->transform().SetPosition({-40, 0, 0}); }},
      {"its drawn size changes", [](GameObject*, SpriteRenderer* s) { s->size = {6.0f, 1.0f}; }},
      {"its pivot changes", [](GameObject*, SpriteRenderer* s) { s->sprite.pivot = {0.0f, 1.0f}; }},
      {"its picture changes size", [](GameObject*, SpriteRenderer* s) { s->sprite.texture = Texture::Solid(8, 2, 0xFFFFFFFF); }},
  };
  for (const Case& c : cases) {
    for (bool insideAFrame : {false, true}) {
      SCOPED_TRACE(std::string(c.change) + (insideAFrame ? ", inside an Update" : ", between frames"));
      TestHarness h{{.screenWidth = 160, .screenHeight = 90}};
      GameObject::Create("Cam")->AddComponent<Camera>();
      GameObject* room = GameObject::Create("Room");
      GameObject* go = GameObject::Create("Sprite", &room->transform());
      go->transform().localPosition = {1.0f, 0.5f, 0.0f};
      auto* sprite = go->AddComponent<SpriteRenderer>(Sprite{.texture = Texture::Solid(2, 2, 0xFF0000FF), .pixelsPerUnit = 2.0f});
      auto* changer = GameObject::Create("Changer")->AddComponent<ChangeInUpdate>();
      h.Step(2);  // worked out, and kept
      ASSERT_TRUE(sprite->isVisible());
      if (insideAFrame) {
        // Capturing by reference is sound because the step below runs the change while these
        // locals are still alive.
        changer->change = [&] { c.apply(room, sprite); };
      } else {
        c.apply(room, sprite);
      }
      h.Step();
      RectF fresh = FreshBounds(*sprite);
      RectF kept = sprite->WorldBounds();
      EXPECT_NEAR(kept.x, fresh.x, 1e-4f);
      EXPECT_NEAR(kept.y, fresh.y, 1e-4f);
      EXPECT_NEAR(kept.w, fresh.w, 1e-4f);
      EXPECT_NEAR(kept.h, fresh.h, 1e-4f);
      RectF view = Camera::main()->ViewRect();
      // Visibility is derived from the fresh bounds, so the cases need no expected flag: with the
      // room at x = 40 the sprite sits at 41, far outside the view.
      EXPECT_EQ(sprite->isVisible(), view.Overlaps(fresh));
    }
  }
}

}  // namespace
}  // namespace hush
