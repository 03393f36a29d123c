#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/sandbox/SandboxSample.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/render/Image.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

constexpr int kFrames = 120;
constexpr int kWidth = 480;
constexpr int kHeight = 270;
// A picture with most of it one colour, or with only a handful of colours, shows nothing.
constexpr double kMaxDominantShare = 0.95;
constexpr size_t kMinColours = 12;

// Every registered sample, alone, headless, with a screenshot of its last frame, the way
// `hushrooms --sandbox NAME --headless --screenshot PATH` runs it.
TEST(SandboxSamples, EverySampleRunsHeadlessAndItsScreenshotShowsSomething) {
  const auto samples = Sandbox::Samples();
  ASSERT_GE(samples.size(), 7u);
  for (const SandboxSample& sample : samples) {
    SCOPED_TRACE(sample.name);
    TestHarness h({.screenWidth = kWidth, .screenHeight = kHeight});
    SceneManager::Register(0, "Sandbox", [name = sample.name] { Sandbox::Build(name); });
    SceneManager::LoadScene(0);
    const std::string shot = (h.settingsDir() / (sample.name + ".png")).string();
    AppOptions o{.headless = true,
                 .frames = kFrames,
                 .width = kWidth,
                 .height = kHeight,
                 .screenshotPath = shot};
    ASSERT_EQ(App::Run(h.engine(), o), 0);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
    Image img;
    ASSERT_TRUE(Image::LoadFile(shot, img));
    ASSERT_EQ(img.width, kWidth);
    std::map<uint32_t, int> counts;
    int samplesTaken = 0;
    for (int y = 0; y < img.height; y += 2) {
      for (int x = 0; x < img.width; x += 2, ++samplesTaken) ++counts[img.At(x, y)];
    }
    int dominant = 0;
    for (const auto& [colour, n] : counts) dominant = std::max(dominant, n);
    EXPECT_LT(static_cast<double>(dominant) / samplesTaken, kMaxDominantShare)
        << "mostly one colour";
    EXPECT_GE(counts.size(), kMinColours) << "hardly any colours";
    SceneManager::ClearRegistrations();
  }
}

}  // namespace
}  // namespace hush
