/*
 * Runs the application headless through App::Run and judges it by exit code, error log and
 * screenshot. One test loads the sandbox scene and plays an input script over it. The other passes
 * a broken script and expects exit code 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "app/sandbox/SandboxSample.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/render/Image.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

// The process id keeps test processes running side by side from overwriting each other's files.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("hush-app-" + std::to_string(::getpid()) + "-" + name);
}

TEST(App, HeadlessSandboxScreenshotHasTheSizeAndIsNotOneColour) {
  TestHarness h;
  SceneManager::Register(0, "Sandbox", [] { Sandbox::Build(); });
  SceneManager::LoadScene(0);
  std::string shot = TempFile("sandbox.png").string();
  // The sandbox tour taps and drags its way through the samples on the way.
  AppOptions o{.headless = true,
               .frames = 120,
               .width = 320,
               .height = 200,
               .screenshotPath = shot,
               .inputScriptPath = HUSH_FIXTURES_DIR "/render/sandbox_tour.txt"};
  ASSERT_EQ(App::Run(h.engine(), o), 0);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  Image img;
  ASSERT_TRUE(Image::LoadFile(shot, img));
  EXPECT_EQ(img.width, 320);
  EXPECT_EQ(img.height, 200);
  std::set<uint32_t> colours;
  // Every fourth pixel each way gives 80 x 50 = 4000 samples.
  for (int y = 0; y < img.height; y += 4) {
    for (int x = 0; x < img.width; x += 4) colours.insert(img.At(x, y));
  }
  EXPECT_GT(colours.size(), 3u);
  std::filesystem::remove(shot);
  SceneManager::ClearRegistrations();
}

TEST(App, MalformedInputScriptStopsTheRunWithOneLine) {
  TestHarness h;
  std::string script = TempFile("bad-script.txt").string();
  std::ofstream(script) << "0 down 1 2\n5 wiggle\n";
  AppOptions o{.headless = true, .frames = 5, .inputScriptPath = script};
  EXPECT_EQ(App::Run(h.engine(), o), 2);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "bad-script.txt line 2"));
  std::filesystem::remove(script);
}

}  // namespace
}  // namespace hush
