#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WaypointIndicator.h"

namespace hush {
namespace {

TEST(WaypointIndicatorTest, PointsFromTheScreenEdgeAndHidesWhileTheTargetIsVisible) {
  TestHarness h;  // 1920 x 1080; the camera shows 10 units of height: 108 px per unit
  GameObject* camObject = GameObject::Create("camera");
  camObject->AddComponent<Camera>();
  Canvas* canvas = Canvas::Create();
  RectTransform* holder = RectTransform::Create("waypoint", canvas->rectTransform(),
                                                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  RectTransform* arrow = RectTransform::Create("arrow", holder, {.sizeDelta = {64, 64}});
  arrow->gameObject()->AddComponent<UiImage>();
  auto* waypoint = holder->gameObject()->AddComponent<WaypointIndicator>();
  GameObject* target = GameObject::Create("bird");
  waypoint->SetTarget(target);

  struct Case {
    glm::vec3 world;
    bool showing;
    glm::vec2 arrowLocal;  // in the holder, canvas units from the centre
    float angle;
  };
  const float m = kDefaultWaypointMarginPixels;
  const Case cases[] = {
      {{2, 1, 0}, false, {}, 0},
      {{30, 0, 0}, true, {960 - m, 0}, 0},
      {{0, -20, 0}, true, {0, -(540 - m)}, -90},
      // Up and to the left at 45 degrees: the top edge is met first.
      {{-20, 20, 0}, true, {-(540 - m), 540 - m}, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.world.x << ", " << c.world.y);
    target->transform().localPosition = c.world;
    h.Step();
    EXPECT_EQ(waypoint->isShowing(), c.showing);
    EXPECT_EQ(arrow->gameObject()->activeSelf(), c.showing);
    EXPECT_EQ(waypoint->isTargetOnScreen(), !c.showing);
    if (!c.showing) continue;
    EXPECT_NEAR(arrow->transform().localPosition.x, c.arrowLocal.x, 0.01f);
    EXPECT_NEAR(arrow->transform().localPosition.y, c.arrowLocal.y, 0.01f);
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, c.angle, 0.01f);
  }

  // The camera moving onto the target hides the arrow in the same frame.
  target->transform().localPosition = {30, 0, 0};
  h.Step();
  camObject->transform().localPosition = {29, 0, 0};
  h.Step();
  EXPECT_FALSE(waypoint->isShowing());
}

TEST(UiTweensTest, ShortcutsDriveAnchoredPositionFillAlphaAndScroll) {
  TestHarness h;
  Canvas* canvas = Canvas::Create();
  RectTransform* card = RectTransform::Create("card", canvas->rectTransform(), {.anchoredPosition = {0, -400}});
  auto* bar = card->gameObject()->AddComponent<UiImage>();
  bar->type = ImageType::Filled;
  bar->SetFillAmount(0);
  auto* group = card->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* view = RectTransform::Create("view", canvas->rectTransform(), {.sizeDelta = {600, 300}});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(RectTransform::Create(
      "content", view, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {1800, 0}}));

  UiTweens::AnchoredPosition(card, {0, 0}, 0.5f).SetEase(Ease::Linear);
  UiTweens::FillAmount(bar, 1.0f, 0.5f).SetEase(Ease::Linear);
  UiTweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
  UiTweens::Fade(bar, 0.25f, 0.5f).SetEase(Ease::Linear);
  UiTweens::HorizontalNormalizedPosition(scroll, 1.0f, 0.5f).SetEase(Ease::Linear);
  h.StepSeconds(0.25f);
  EXPECT_NEAR(card->anchoredPosition().y, -200, 1.0f);
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 0.01f);
  h.StepSeconds(0.25f);
  EXPECT_NEAR(card->anchoredPosition().y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FLOAT_EQ(bar->alpha(), 0.25f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);

  // One axis at a time leaves the other to its own tween.
  UiTweens::AnchoredPositionX(card, 100, 0.2f);
  UiTweens::AnchoredPositionY(card, -50, 0.4f);
  h.StepSeconds(0.4f);
  EXPECT_NEAR(card->anchoredPosition().x, 100, 1e-3f);
  EXPECT_NEAR(card->anchoredPosition().y, -50, 1e-3f);

  // Destroying the element ends its tweens quietly.
  UiTweens::AnchoredPosition(card, {0, -400}, 0.5f);
  Destroy(card->gameObject());
  h.Step(40);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace hush
