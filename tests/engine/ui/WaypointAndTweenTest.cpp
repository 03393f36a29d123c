#include <gtest/gtest.h>

#include <cmath>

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
  const float m = kDefaultWaypointMargin;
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

  // A target switched off (a bird being carried) is not pointed at, wherever it is.
  camObject->transform().localPosition = {0, 0, 0};
  target->SetActive(false);
  h.Step();
  EXPECT_FALSE(waypoint->isShowing());
  target->SetActive(true);
  h.Step();
  EXPECT_TRUE(waypoint->isShowing());

  // Kept on screen, it sits over the target and points down at it.
  waypoint->hideOnScreen = false;
  target->transform().localPosition = {2, 1, 0};
  h.Step();
  EXPECT_TRUE(waypoint->isShowing());
  EXPECT_NEAR(arrow->transform().localPosition.x, 2 * 108.0f, 0.01f);
  EXPECT_NEAR(arrow->transform().localPosition.y, 1 * 108.0f, 0.01f);
  EXPECT_NEAR(arrow->transform().localEulerAngles().z, -90, 0.01f);
}

TEST(WaypointIndicatorTest, EdgePointsStayInsideTheSafeAreaAndOutOfTheThumbCorners) {
  const glm::vec2 screen{2000, 1000};
  // A HUD band of 100 at the top, 200 x 300 kept clear bottom left, 300 x 200 bottom right.
  const WaypointSafeArea area{.top = 100, .bottomLeftCorner = {200, 300}, .bottomRightCorner = {300, 200}};
  const float m = 50;
  struct Case {
    const char* what;
    glm::vec2 target;
    glm::vec2 place;
  };
  const Case cases[] = {
      {"straight right stops at the margin", {5000, 500}, {1950, 500}},
      {"straight up stops under the band", {1000, -3000}, {1000, 150}},
      {"down into the left corner: slides right along the bottom", {-900, 1500}, {250, 950}},
      {"left into the left corner: slides up the side", {-3000, 1900}, {50, 650}},
      {"down into the right corner: slides left along the bottom", {2600, 1400}, {1650, 950}},
      {"right into the right corner: slides up the side", {5000, 1700}, {1950, 750}},
      {"a target inside the frame is shown where it is", {700, 400}, {700, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glm::vec2 place = WaypointIndicator::EdgePoint(c.target, screen, area, m);
    EXPECT_NEAR(place.x, c.place.x, 0.5f);
    EXPECT_NEAR(place.y, c.place.y, 0.5f);
    // Never in a corner box (widened by the margin), never in the band or past an edge.
    EXPECT_FALSE(place.x < 200 + m && place.y > 1000 - 300 - m);
    EXPECT_FALSE(place.x > 2000 - 300 - m && place.y > 1000 - 200 - m);
    EXPECT_GE(place.y, 100 + m);
    EXPECT_GE(place.x, m);
    EXPECT_LE(place.x, 2000 - m);
    EXPECT_LE(place.y, 1000 - m);
  }
  // A window too small for the frame puts the arrow in its middle instead of inverting it.
  glm::vec2 tiny = WaypointIndicator::EdgePoint({5000, 5000}, {100, 100}, area, m);
  EXPECT_TRUE(std::isfinite(tiny.x) && std::isfinite(tiny.y));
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
