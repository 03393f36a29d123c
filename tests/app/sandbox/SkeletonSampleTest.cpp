#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/sandbox/SandboxSample.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

TEST(SkeletonSample, BuildsEveryBodyWithItsArtAndRenders) {
  TestHarness harness;
  auto device = RenderDevice::CreateSoftware(480, 270);
  RenderSystem::Get().SetDevice(device.get());
  Sandbox::Build("skeleton");
  harness.StepSeconds(1.0f);
  EXPECT_EQ(harness.log().Count(LogLevel::Error), 0);
  const auto& items = RenderSystem::Get().lastFrame().items();
  EXPECT_GT(items.size(), 100u);  // fifteen bodies of five to twenty parts
  for (const DrawItem& it : items) {
    if (it.texture) {
      EXPECT_NE(it.texture, Texture::Placeholder());
    }
  }
  RenderSystem::Get().SaveScreenshot(std::string(HUSH_BINARY_DIR) + "/skeleton_showcase.png");
  RenderSystem::Get().SetDevice(nullptr);
}

}  // namespace
}  // namespace hush
