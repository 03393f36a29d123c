/*
 * Counts how often a fake device is asked to present while skipping of unchanged frames is on.
 * Each change to the scene, the window or the camera must give exactly one new frame, and
 * stillness none.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "tests/engine/render/FakeRenderDevice.h"

namespace hush {
namespace {

TEST(UnchangedFrames, OnlyFramesThatDrawSomethingNewReachTheWindow) {
  TestHarness h{{.screenWidth = 160, .screenHeight = 90}};
  FakeRenderDevice device;
  RenderSystem& rs = RenderSystem::Get();
  rs.SetDevice(&device);
  rs.SetSkipUnchangedFrames(true);
  GameObject* cam = GameObject::Create("Cam");
  Camera* camera = cam->AddComponent<Camera>();
  GameObject* go = GameObject::Create("Sprite");
  auto* sprite = go->AddComponent<SpriteRenderer>(Sprite{.texture = Texture::Solid(2, 2, 0xFF0000FF), .pixelsPerUnit = 2.0f});

  // The first frame has nothing to be compared with, so it must be shown.
  h.Step();
  EXPECT_EQ(device.presents, 1);
  h.Step(5);
  EXPECT_EQ(device.presents, 1) << "a still frame is drawn again";

  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"a sprite moves", [&] { go->transform().localPosition.x += 0.5f; }},
      {"a tint changes", [&] { sprite->color = Color{0.5f, 1.0f, 1.0f, 1.0f}; }},
      {"the camera moves", [&] { cam->transform().localPosition.y += 0.25f; }},
      {"the background changes", [&] { camera->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1.0f}; }},
      {"the window resizes", [&] { device.size = {200, 100}; }},
      {"the window was uncovered", [&] { rs.RequestRedraw(); }},
      {"the sprite goes", [&] { go->SetActive(false); }},
  };
  // The changes add up in one scene, so their order matters: the sprite is removed last because
  // its move and tint would not show without it.
  for (const Change& c : changes) {
    int before = device.presents;
    c.apply();
    h.Step();
    EXPECT_EQ(device.presents, before + 1) << c.what;
    // Catches a change that is noticed but never remembered, which would present every frame from
    // then on.
    h.Step(2);
    EXPECT_EQ(device.presents, before + 1) << c.what << ", then nothing";
  }

  // Without the option (headless screenshots, the software back-end) every frame is drawn.
  rs.SetSkipUnchangedFrames(false);
  int before = device.presents;
  h.Step(3);
  EXPECT_EQ(device.presents, before + 3);
  // The device is a local and is destroyed before the harness, so the render system must drop its
  // pointer first.
  rs.SetDevice(nullptr);
}

}  // namespace
}  // namespace hush
