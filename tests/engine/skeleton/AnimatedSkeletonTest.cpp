#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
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

// A rim is a band round the whole body: it shows only where the body itself does not, reaches
// as far as its width and no further, and goes with the body when the body fades out.
TEST_F(AnimatedSkeletonTest, ARimShowsRoundTheBodyAndNeverOverIt) {
  Camera::main()->backgroundColor = Color{0, 0, 0, 1};
  Camera::main()->orthographicSize = 1.5f;  // 90 pixels a unit
  AnimatedSkeleton* body = Character({0.0f, -1.0f}, 0);
  auto frame = [&] {
    harness_.Step();
    Image image;
    EXPECT_TRUE(device_->ReadPixels(image));
    return image;
  };
  const Image plain = frame();
  body->rimColor = Color{0, 1, 0, 1};
  body->rimWidth = 0.05f;  // 4.5 pixels
  const Image rimmed = frame();
  auto isRim = [](uint32_t c) { return (c >> 24) == 0 && ((c >> 16) & 0xff) == 255 && ((c >> 8) & 0xff) == 0; };
  auto isGround = [](uint32_t c) { return (c >> 8) == 0; };
  int rim = 0, overBody = 0, tooFar = 0;
  for (int y = 0; y < rimmed.height; ++y) {
    for (int x = 0; x < rimmed.width; ++x) {
      if (!isRim(rimmed.At(x, y))) continue;
      ++rim;
      if (!isGround(plain.At(x, y))) ++overBody;
      bool nearBody = false;
      for (int dy = -6; dy <= 6 && !nearBody; ++dy) {
        for (int dx = -6; dx <= 6 && !nearBody; ++dx) {
          int nx = x + dx, ny = y + dy;
          nearBody = nx >= 0 && ny >= 0 && nx < plain.width && ny < plain.height && !isGround(plain.At(nx, ny));
        }
      }
      tooFar += !nearBody;
    }
  }
  EXPECT_GT(rim, 400) << "a band all round a body some 150 pixels tall";
  EXPECT_EQ(overBody, 0);
  EXPECT_EQ(tooFar, 0);
  body->color = body->color.WithAlpha(0.0f);
  const Image faded = frame();
  int left = 0;
  for (int y = 0; y < faded.height; ++y)
    for (int x = 0; x < faded.width; ++x) left += isRim(faded.At(x, y));
  EXPECT_EQ(left, 0);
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
