// On a phone a character is about 50 pixels tall, and the player must pick out their own look
// among the companions at a glance. These tests draw every look at that size, through the same
// renderer the game uses, and compare the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

constexpr int kPlayerLooks = 27;
constexpr int kCompanionLooks = 6;
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 72;
constexpr float kPixelsPerUnit = 50.0f;
constexpr Color kFloor = Color::FromHex(0xe9d3b0);  // the rooms' warm floor
// Mean colour difference (0..1 of the largest RGB distance) over the pixels either picture
// covers. When companions wore shop hats, the closest pair (the same headphones over the same
// sky-blue shirt) measured 0.16 and could not be told apart on a phone; the companions' own
// mushroom caps and scout packs keep every pair well above that.
constexpr double kMinCompanionDistance = 0.21;

using Picture = std::vector<float>;  // RGB, 0..1, row by row

class LooksAtPhoneSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = RenderDevice::CreateSoftware(kCellWidth, kCellHeight);
    RenderSystem::Get().SetDevice(device_.get());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = kCellHeight * 0.5f / kPixelsPerUnit;
    camera->backgroundColor = kFloor;
    GameObject* go = GameObject::Create("Look");
    // Feet a few pixels above the bottom edge, the tallest hat inside the top.
    go->transform().localPosition = {0.0f, -camera->orthographicSize + 4.0f / kPixelsPerUnit, 0.0f};
    body_ = go->AddComponent<AnimatedSkeleton>();
    ASSERT_TRUE(body_->SetDataAsset("skeletons/character.json"));
    body_->SetAnimation("idle", true);
  }
  void TearDown() override { RenderSystem::Get().SetDevice(nullptr); }

  Picture Draw(const std::string& skin) {
    body_->SetSkin(skin);
    harness_.Step();
    Image frame;
    EXPECT_TRUE(device_->ReadPixels(frame));
    Picture p;
    p.reserve(size_t(frame.width) * frame.height * 3);
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        uint32_t c = frame.At(x, y);
        for (int shift : {24, 16, 8}) p.push_back(float((c >> shift) & 0xff) / 255.0f);
      }
    return p;
  }

  static bool IsFloor(const Picture& p, size_t i) {
    return std::abs(p[i] - kFloor.r) + std::abs(p[i + 1] - kFloor.g) +
               std::abs(p[i + 2] - kFloor.b) <
           0.03f;
  }

  static double Distance(const Picture& a, const Picture& b) {
    double sum = 0.0;
    int covered = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
      if (IsFloor(a, i) && IsFloor(b, i)) continue;
      double dr = a[i] - b[i], dg = a[i + 1] - b[i + 1], db = a[i + 2] - b[i + 2];
      sum += std::sqrt(dr * dr + dg * dg + db * db) / std::sqrt(3.0);
      ++covered;
    }
    return covered ? sum / covered : 0.0;
  }

  static std::string Name(const char* prefix, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Char/%s%02d", prefix, i);
    return buf;
  }

  TestHarness harness_{{.screenWidth = kCellWidth, .screenHeight = kCellHeight}};
  std::unique_ptr<RenderDevice> device_;
  AnimatedSkeleton* body_ = nullptr;
};

TEST_F(LooksAtPhoneSizeTest, NoShopLookIsNearACompanionLook) {
  std::vector<Picture> players, companions;
  for (int i = 0; i < kPlayerLooks; ++i) players.push_back(Draw(Name("skin", i)));
  for (int i = 0; i < kCompanionLooks; ++i) companions.push_back(Draw(Name("bot", i)));

  double nearest = 1e9, nearestShopPair = 1e9;
  std::string pair, shopPair;
  for (int p = 0; p < kPlayerLooks; ++p) {
    for (int c = 0; c < kCompanionLooks; ++c) {
      double d = Distance(players[p], companions[c]);
      EXPECT_GE(d, kMinCompanionDistance)
          << Name("skin", p) << " is hard to tell from " << Name("bot", c);
      if (d < nearest) nearest = d, pair = Name("skin", p) + " / " + Name("bot", c);
    }
    for (int q = p + 1; q < kPlayerLooks; ++q) {
      double d = Distance(players[p], players[q]);
      if (d < nearestShopPair)
        nearestShopPair = d, shopPair = Name("skin", p) + " / " + Name("skin", q);
    }
  }
  // The figures, for the art's notes: how close the nearest pairs come.
  std::printf("nearest shop look to a companion: %s, %.3f\n", pair.c_str(), nearest);
  std::printf("nearest two shop looks: %s, %.3f\n", shopPair.c_str(), nearestShopPair);
  // A blank drawing would make every look equal and pass the check above vacuously.
  EXPECT_GT(nearestShopPair, 0.02);
}

}  // namespace
}  // namespace hush
