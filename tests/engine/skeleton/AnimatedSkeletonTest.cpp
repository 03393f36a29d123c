#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hush {
namespace {

class AnimatedSkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = RenderDevice::CreateSoftware(480, 270);
    RenderSystem::Get().SetDevice(device_.get());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
  }
  void TearDown() override { RenderSystem::Get().SetDevice(nullptr); }

  AnimatedSkeleton* Character(glm::vec2 at, int order) {
    GameObject* go = GameObject::Create("Body");
    go->transform().localPosition = {at.x, at.y, 0.0f};
    auto* body = go->AddComponent<AnimatedSkeleton>();
    EXPECT_TRUE(body->SetDataAsset("skeletons/character.json"));
    body->sortingOrder = order;
    return body;
  }

  TestHarness harness_;
  std::unique_ptr<RenderDevice> device_;
};

TEST_F(AnimatedSkeletonTest, BodiesDrawThroughTheSpriteSortingInTheirOwnDrawOrder) {
  AnimatedSkeleton* front = Character({0.2f, 0.0f}, 5);
  AnimatedSkeleton* back = Character({0.0f, 0.0f}, 1);
  front->SetSkin("Char/skin01");
  harness_.Step();
  const auto& items = RenderSystem::Get().lastFrame().items();
  ASSERT_FALSE(items.empty());
  // The looks differ in their number of parts (hats, face marks), so count the back body's.
  size_t backParts = std::count_if(items.begin(), items.end(),
                                   [](const DrawItem& it) { return it.order.sortingOrder == 1; });
  EXPECT_GT(backParts, 8u);
  EXPECT_GT(items.size() - backParts, 8u);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].order.sortingOrder, i < backParts ? 1 : 5) << i;  // the whole back body first
    ASSERT_TRUE(items[i].texture);
    EXPECT_NE(items[i].texture, Texture::Placeholder()) << "art sheet missing";
  }
  EXPECT_TRUE(front->isVisible());
  EXPECT_TRUE(back->isVisible());
  // The shadow is the first slot: each body starts with it, around its feet.
  EXPECT_NEAR((items[0].corners[0].y + items[0].corners[2].y) * 0.5f, 0.0f, 0.05f);
}

TEST_F(AnimatedSkeletonTest, AdvancesAfterGameCodeAndDeliversEvents) {
  AnimatedSkeleton* body = Character({0, 0}, 0);
  int steps = 0;
  body->OnEvent().Subscribe([&](const SkeletonEvent& e) { steps += e.name == "footstep"; });
  body->initialSkinName() = "Char/skin04";
  body->Initialize();  // a new look must not drop the subscribers
  body->SetAnimation("walk", true);
  harness_.StepSeconds(1.05f);  // walk is 0.8 s with two foot falls: at 0.2, 0.6 and again 1.0
  EXPECT_EQ(steps, 3);
  float before = body->Rig().Player().TrackTime();
  for (int i = 0; i < 10; ++i) {  // what a per-frame caller does
    body->SetLoop(true);
    body->SetAnimationName("walk");
    harness_.Step();
  }
  EXPECT_GT(body->Rig().Player().TrackTime(), before);
  EXPECT_FLOAT_EQ(body->GetDuration("stun"), 1.2f);
}

TEST_F(AnimatedSkeletonTest, FlippedBodyMirrorsAroundItsObject) {
  AnimatedSkeleton* body = Character({3.0f, 0.0f}, 0);
  harness_.Step();
  auto extent = [] {
    float lo = 1e9f, hi = -1e9f;
    for (const DrawItem& it : RenderSystem::Get().lastFrame().items()) {
      for (glm::vec2 c : it.corners) lo = std::min(lo, c.x), hi = std::max(hi, c.x);
    }
    return std::pair(lo, hi);
  };
  auto [lo, hi] = extent();
  body->SetScaleX(-1.0f);
  harness_.Step();
  auto [flo, fhi] = extent();
  EXPECT_NEAR(flo - 3.0f, -(hi - 3.0f), 0.02f);
  EXPECT_NEAR(fhi - 3.0f, -(lo - 3.0f), 0.02f);
}

TEST_F(AnimatedSkeletonTest, PreviewDrawsInsideItsRectangleOnTheCanvas) {
  Canvas* canvas = Canvas::Create();
  RectTransform* rt =
      RectTransform::Create("Preview", canvas->rectTransform(), {.sizeDelta = {400, 500}});
  auto* preview = rt->gameObject()->AddComponent<AnimatedSkeletonUI>();
  ASSERT_TRUE(preview->SetDataAsset("skeletons/character.json"));
  preview->initialSkinName() = "Char/skin08";
  preview->Initialize();
  preview->SetAnimation("idle", true);
  harness_.Step();
  // 480 x 270 output: the canvas is scaled by 0.25, so the 400 x 500 box is 100 x 125 pixels
  // around the centre. The body stands on the box's bottom edge, centred, and fills its height.
  int onScreen = 0;
  float top = 1e9f, bottom = -1e9f;
  for (const DrawItem& it : RenderSystem::Get().lastFrame().items()) {
    if (it.order.space != DrawSpace::Screen) continue;
    ++onScreen;
    for (glm::vec2 c : it.corners) {
      EXPECT_NEAR(c.x, 240.0f, 60.0f);  // frames carry some transparent margin
      top = std::min(top, c.y);
      bottom = std::max(bottom, c.y);
    }
  }
  EXPECT_GT(onScreen, 8);
  EXPECT_NEAR(bottom, 135.0f + 62.5f, 12.0f);
  EXPECT_LT(top, 135.0f - 50.0f);
}

}  // namespace
}  // namespace hush
