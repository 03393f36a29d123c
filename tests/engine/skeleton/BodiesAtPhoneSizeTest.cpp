// On a phone a character is about 50 pixels tall. There the player must pick out their own look
// among the companions at a glance, and see a monster against the floor. These tests draw the
// bodies at that size, through the renderer the game uses, on the rooms' floor colour.
#include <gtest/gtest.h>

#include <algorithm>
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
constexpr int kCellWidth = 96;
constexpr int kCellHeight = 80;
constexpr float kPixelsPerUnit = 50.0f;
constexpr Color kFloor = Color::FromHex(0xe9d3b0);  // the rooms' warm floor
// Mean colour difference (0..1 of the largest RGB distance) over the pixels either picture
// covers. When companions wore shop hats, the closest pair (the same headphones over the same
// sky-blue shirt) measured 0.16 and could not be told apart on a phone; the companions' own
// mushroom caps and scout packs keep every pair well above that.
constexpr double kMinCompanionDistance = 0.21;

using Picture = std::vector<float>;  // RGB, 0..1, row by row

class BodiesAtPhoneSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = RenderDevice::CreateSoftware(kCellWidth, kCellHeight);
    RenderSystem::Get().SetDevice(device_.get());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = kCellHeight * 0.5f / kPixelsPerUnit;
    camera->backgroundColor = kFloor;
    feet_ = {0.0f, -camera->orthographicSize + 4.0f / kPixelsPerUnit, 0.0f};
  }
  void TearDown() override { RenderSystem::Get().SetDevice(nullptr); }

  /// Places a body with its feet a few pixels above the bottom edge (the tallest hat fits).
  AnimatedSkeleton* Body(const std::string& asset) {
    GameObject* go = GameObject::Create(asset);
    go->transform().localPosition = feet_;
    auto* body = go->AddComponent<AnimatedSkeleton>();
    EXPECT_TRUE(body->SetDataAsset(asset));
    body->SetAnimation("idle", true);
    return body;
  }

  Picture Draw(const std::string& skin) {
    if (!character_) character_ = Body("skeletons/character.json");
    character_->SetSkin(skin);
    return Frame();
  }

  Picture Frame() {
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
  glm::vec3 feet_{0.0f};
  AnimatedSkeleton* character_ = nullptr;
};

TEST_F(BodiesAtPhoneSizeTest, NoShopLookIsNearACompanionLook) {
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

// WCAG's contrast ratio of two colours' relative luminances.
double Luminance(float r, float g, float b) {
  auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

TEST_F(BodiesAtPhoneSizeTest, EveryMonsterStandsOutFromTheFloor) {
  // Half of a monster's drawn pixels reach at least this contrast against the floor: its body,
  // not just the thin outline, has to carry it on a small screen. The tan dummy measured 1.34
  // before it got its dark burlap.
  constexpr double kMinMedianContrast = 2.0;
  const double floor = Luminance(kFloor.r, kFloor.g, kFloor.b);
  for (const char* asset :
       {"skeletons/monster_tweezlebird.json", "skeletons/monster_grundlewexley.json",
        "skeletons/monster_quillara.json", "skeletons/monster_krank.json",
        "skeletons/dummy.json"}) {
    AnimatedSkeleton* monster = Body(asset);
    Picture p = Frame();
    monster->gameObject()->SetActive(false);
    std::vector<double> contrast;
    for (size_t i = 0; i < p.size(); i += 3) {
      if (IsFloor(p, i)) continue;
      double l = Luminance(p[i], p[i + 1], p[i + 2]);
      contrast.push_back((std::max(l, floor) + 0.05) / (std::min(l, floor) + 0.05));
    }
    ASSERT_GT(contrast.size(), 200u) << asset << " drew almost nothing";
    std::nth_element(contrast.begin(), contrast.begin() + contrast.size() / 2, contrast.end());
    double median = contrast[contrast.size() / 2];
    std::printf("%s: median contrast against the floor %.2f:1\n", asset, median);
    EXPECT_GE(median, kMinMedianContrast) << asset;
  }
}

}  // namespace
}  // namespace hush
