#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hush {
namespace {

void ExpectVec(glm::vec2 actual, glm::vec2 expected, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

struct LayoutCase {
  const char* name;
  RectSpec spec;
  UiRect expectedRect;       // local space
  glm::vec2 expectedLocal;   // localPosition in the 1000 x 500 parent (pivot centre)
};

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  TestHarness h;
  const LayoutCase cases[] = {
      {"centred", {.anchoredPosition = {10, 20}, .sizeDelta = {100, 50}}, {{-50, -25}, {100, 50}}, {10, 20}},
      {"top-left corner, pivot top-left",
       {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {5, -5}, .sizeDelta = {100, 50}},
       {{0, -50}, {100, 50}},
       {-495, 245}},
      {"stretched with margins",
       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -20}},
       {{-480, -240}, {960, 480}},
       {0, 0}},
      {"bottom strip, pivot bottom",
       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 30}, .sizeDelta = {0, 80}},
       {{-500, 0}, {1000, 80}},
       {0, -220}},
  };
  RectTransform* parent = RectTransform::Create("parent", static_cast<Transform*>(nullptr), {.sizeDelta = {1000, 500}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = RectTransform::Create(c.name, parent, c.spec);
    ExpectVec(rt->rect().min, c.expectedRect.min);
    ExpectVec(rt->rect().size, c.expectedRect.size);
    ExpectVec(glm::vec2(rt->transform().localPosition), c.expectedLocal);
    ExpectVec(rt->anchoredPosition(), c.spec.anchoredPosition);
  }
}

TEST(RectTransformTest, ChildrenKeepTheirAnchoringWhenTheParentResizes) {
  TestHarness h;
  RectTransform* parent = RectTransform::Create("parent", static_cast<Transform*>(nullptr), {.sizeDelta = {400, 200}});
  RectTransform* corner = RectTransform::Create(
      "corner", parent, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .anchoredPosition = {-10, -10}, .sizeDelta = {50, 50}});
  RectTransform* fill = RectTransform::Create("fill", parent, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}});
  RectTransform* inner = RectTransform::Create("inner", fill, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}});

  parent->SetSizeDelta({800, 600});

  ExpectVec(corner->anchoredPosition(), {-10, -10});
  ExpectVec(glm::vec2(corner->transform().localPosition), {390, 290});
  ExpectVec(fill->rect().size, {780, 580});
  // The grandchild stays on its stretched parent's lower-left corner.
  ExpectVec(glm::vec2(inner->transform().localPosition), {-390, -290});

  // Moving through localPosition (what a transform tween does) is seen as anchoredPosition.
  corner->transform().localPosition.x -= 100;
  ExpectVec(corner->anchoredPosition(), {-110, -10});
}

TEST(RectTransformTest, WorldCornersFollowScaleAndRotationAboutThePivot) {
  TestHarness h;
  RectTransform* rt = RectTransform::Create("r", static_cast<Transform*>(nullptr),
                                            {.pivot = {0, 0}, .anchoredPosition = {100, 100}, .sizeDelta = {40, 20}});
  rt->transform().localScale = glm::vec3(2.0f);
  rt->transform().SetLocalEulerAngles({0, 0, 90});
  auto c = rt->GetWorldCorners();  // lower-left, upper-left, upper-right, lower-right
  ExpectVec(glm::vec2(c[0]), {100, 100});
  ExpectVec(glm::vec2(c[1]), {60, 100});
  ExpectVec(glm::vec2(c[2]), {60, 180});
  ExpectVec(glm::vec2(c[3]), {100, 180});
}

TEST(RectTransformTest, ScreenPointToLocalPointWithAScaledCanvas) {
  // 1280 x 720 shows the 1920 x 1080 layout at two thirds.
  TestHarness h({.screenWidth = 1280, .screenHeight = 720});
  Canvas* canvas = Canvas::Create();
  EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-5f);
  ExpectVec(canvas->rectTransform()->size(), {1920, 1080});

  RectTransform* pad = RectTransform::Create(
      "pad", canvas->rectTransform(),
      {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {300, 150}, .sizeDelta = {600, 300}});
  glm::vec2 local;
  // The pad's lower-left corner is at canvas (300, 150) from the bottom-left: screen (200, 620).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(pad, {200, 620}, nullptr, &local));
  ExpectVec(local, {0, 0});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(pad, {300, 570}, nullptr, &local));
  ExpectVec(local, {150, 75});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(pad, {599, 421}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(pad, {601, 421}));

  // A scaled and rotated child maps through its own transform.
  RectTransform* knob = RectTransform::Create("knob", pad, {.anchoredPosition = {0, 0}, .sizeDelta = {100, 100}});
  knob->transform().localScale = glm::vec3(2.0f);
  knob->transform().SetLocalEulerAngles({0, 0, 90});
  // Knob centre: pad centre = canvas (600, 300) = screen (400, 520). 30 px right on screen is
  // 45 canvas units, half that in the knob's scale, and along its -y after the quarter turn.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(knob, {430, 520}, nullptr, &local));
  ExpectVec(local, {0, -22.5f});

  // A wider screen keeps the reference height and gains width; the same rule holds.
  Screen::width = 2400;
  Screen::height = 1080;
  canvas->UpdateLayout();
  ExpectVec(canvas->rectTransform()->size(), {2400, 1080});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(pad, {300, 930}, nullptr, &local));
  ExpectVec(local, {0, 0});
}

TEST(RectTransformTest, CameraAndWorldCanvasesMapThroughTheirCamera) {
  TestHarness h({.screenWidth = 1920, .screenHeight = 1080});
  GameObject* camObject = GameObject::Create("camera");
  auto* cam = camObject->AddComponent<Camera>();
  camObject->transform().localPosition = {10, 5, 0};

  Canvas* screenCanvas = Canvas::Create({.renderMode = RenderMode::ScreenSpaceCamera, .camera = cam});
  RectTransform* button = RectTransform::Create("b", screenCanvas->rectTransform(), {.anchoredPosition = {200, 0}});
  // UI world positions are the camera's world units: the canvas centre is the camera's centre.
  glm::vec3 world = button->transform().position();
  EXPECT_NEAR(world.x, 10 + 200 * cam->UnitsPerPixel(), 1e-4f);
  EXPECT_NEAR(world.y, 5, 1e-4f);
  glm::vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {1160, 540}, nullptr, &local));
  ExpectVec(local, {0, 0});

  // Changing the render camera moves the canvas with it.
  GameObject* other = GameObject::Create("other");
  auto* cam2 = other->AddComponent<Camera>();
  other->transform().localPosition = {-3, 0, 0};
  screenCanvas->SetWorldCamera(cam2);
  screenCanvas->UpdateLayout();
  EXPECT_NEAR(button->transform().position().x, -3 + 200 * cam2->UnitsPerPixel(), 1e-4f);

  // A world canvas 2 units wide at (12, 5): 200 canvas units scaled by 0.01.
  Canvas* bubble = Canvas::Create({.renderMode = RenderMode::WorldSpace, .camera = cam, .worldSize = {200, 100}});
  bubble->transform().localPosition = {12, 5, 0};
  bubble->transform().localScale = glm::vec3(0.01f);
  glm::vec2 screen = cam->WorldToScreenPoint({12.5f, 5.25f, 0});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(bubble->rectTransform(), screen, nullptr, &local));
  ExpectVec(local, {50, 25}, 1e-2f);
}

}  // namespace
}  // namespace hush
