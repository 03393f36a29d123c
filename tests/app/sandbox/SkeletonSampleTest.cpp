/*
 * Builds two sandbox samples by name on a software render device, runs each for one second, then
 * checks the error log, the number of draw items in the last frame and their textures, and saves
 * one screenshot per sample.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/sandbox/SandboxSample.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

TEST(SkeletonSample, BuildsEveryBodyWithItsArtAndRenders) {
  // The showcase (fifteen bodies) and the phone-size sheet of every look (over seventy), each of
  // five to twenty parts.
  for (auto [sample, minItems] : {std::pair{"skeleton", 100u}, std::pair{"looks", 700u}}) {
    SCOPED_TRACE(sample);
    TestHarness harness;
    auto device = RenderDevice::CreateSoftware(480, 270);
    RenderSystem::Get().SetDevice(device.get());
    Sandbox::Build(sample);
    harness.StepSeconds(1.0f);
    EXPECT_EQ(harness.log().Count(LogLevel::Error), 0);
    const auto& items = RenderSystem::Get().lastFrame().items();
    EXPECT_GT(items.size(), minItems);
    for (const DrawItem& it : items) {
      if (it.texture) {
        EXPECT_NE(it.texture, Texture::Placeholder());
      }
    }
    RenderSystem::Get().SaveScreenshot(std::string(HUSH_BINARY_DIR) + "/" + sample + "_sample.png");
    // The device belongs to this pass of the loop, while the render system lives on: it has to
    // drop its raw pointer before the device is freed.
    RenderSystem::Get().SetDevice(nullptr);
  }
}

}  // namespace
}  // namespace hush
