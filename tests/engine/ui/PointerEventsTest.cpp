#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"

namespace hush {
namespace {

// Screen 1920 x 1080, so canvas units are pixels: screen = (960 + x, 540 - y) for a rect at
// canvas offset (x, y) from the centre.
RectTransform* Box(const char* name, RectTransform* parent, glm::vec2 at, glm::vec2 size) {
  RectTransform* rt = RectTransform::Create(name, parent, {.anchoredPosition = at, .sizeDelta = size});
  rt->gameObject()->AddComponent<UiImage>();
  return rt;
}

GameObject* Hit(glm::vec2 screen) { return EventSystem::Get().Raycast(screen).gameObject; }

TEST(PointerEventsTest, RaycastFindsTheTopmostTargetAndCanvasGroupsLetThePointerThrough) {
  TestHarness h;
  Canvas* back = Canvas::Create({.name = "back", .sortingOrder = 5});
  Canvas* front = Canvas::Create({.name = "front", .sortingOrder = 0});
  RectTransform* backPanel = Box("backPanel", back->rectTransform(), {0, 0}, {400, 400});
  RectTransform* lowCanvasBox = Box("lowCanvasBox", front->rectTransform(), {0, 0}, {200, 200});
  RectTransform* child = Box("child", backPanel, {0, 0}, {100, 100});
  RectTransform* laterSibling = Box("laterSibling", backPanel, {40, 0}, {100, 100});

  // Higher sorting order wins although created first; within it the later sibling, then the
  // child over its parent.
  EXPECT_EQ(Hit({1000, 540}), laterSibling->gameObject());
  EXPECT_EQ(Hit({915, 540}), child->gameObject());
  EXPECT_EQ(Hit({960 - 150, 540}), backPanel->gameObject());
  EXPECT_EQ(Hit({100, 100}), nullptr);

  // A group that does not block raycasts lets the pointer reach the canvas below.
  auto* group = backPanel->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(Hit({1000, 540}), lowCanvasBox->gameObject());
  // ...unless a nested group ignores its parents.
  auto* inner = laterSibling->gameObject()->AddComponent<CanvasGroup>();
  inner->ignoreParentGroups = true;
  EXPECT_EQ(Hit({1000, 540}), laterSibling->gameObject());
  inner->ignoreParentGroups = false;
  group->blocksRaycasts = true;

  // A graphic that is not a raycast target, an inactive object, and a point outside a mask
  // do not catch the pointer.
  laterSibling->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
  child->gameObject()->SetActive(false);
  EXPECT_EQ(Hit({1000, 540}), backPanel->gameObject());
  child->gameObject()->SetActive(true);
  RectTransform* masked = Box("masked", child, {60, 0}, {100, 100});  // sticks out of child
  child->gameObject()->AddComponent<RectMask>();
  EXPECT_EQ(Hit({960 + 80, 540}), backPanel->gameObject());
  EXPECT_EQ(Hit({960 + 45, 540}), masked->gameObject());
}

TEST(PointerEventsTest, ClickReachesListenersInOrderOnlyWhileInteractable) {
  TestHarness h;
  Canvas* canvas = Canvas::Create();
  RectTransform* panel = Box("panel", canvas->rectTransform(), {0, 0}, {600, 600});
  RectTransform* rt = Box("button", panel, {0, 0}, {200, 100});
  auto* button = rt->gameObject()->AddComponent<Button>();
  RectTransform* label = Box("label", rt, {0, 0}, {50, 20});  // a child graphic still clicks the button
  (void)label;
  std::vector<std::string> calls;
  button->onClick.Subscribe([&] { calls.push_back("first"); });
  button->onClick.Subscribe([&] { calls.push_back("second"); });

  h.Tap({960, 540});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  // Released off the button: no click.
  calls.clear();
  h.PointerDown({960, 540});
  h.Step();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(rt->gameObject()->GetComponent<UiImage>()->controlTint(), button->colors.pressedColor);
  h.PointerUp({100, 100});
  h.Step();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(button->isPressed());

  // Not interactable by its own flag, then by a canvas group above: nothing, and the click
  // does not fall through to a button behind it.
  auto* behind = Canvas::Create({.name = "behind", .sortingOrder = -1});
  RectTransform* backRt = Box("backButton", behind->rectTransform(), {0, 0}, {800, 800});
  auto* backButton = backRt->gameObject()->AddComponent<Button>();
  int backClicks = 0;
  backButton->onClick.Subscribe([&] { ++backClicks; });

  button->interactable = false;
  h.Tap({960, 540});
  button->interactable = true;
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  h.Tap({960, 540});
  h.Step();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(backClicks, 0);
  EXPECT_EQ(rt->gameObject()->GetComponent<UiImage>()->controlTint(), button->colors.disabledColor);

  group->interactable = true;
  h.Tap({960, 540});
  EXPECT_EQ(calls.size(), 2u);
}

// Two buttons side by side: a press that starts on one and ends on the other is no click of
// either, and the first one's pressed look ends with the press.
TEST(PointerEventsTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  TestHarness h;
  Canvas* canvas = Canvas::Create();
  RectTransform* left = Box("left", canvas->rectTransform(), {-200, 0}, {200, 100});
  RectTransform* right = Box("right", canvas->rectTransform(), {200, 0}, {200, 100});
  auto* a = left->gameObject()->AddComponent<Button>();
  auto* b = right->gameObject()->AddComponent<Button>();
  int clicksA = 0, clicksB = 0;
  a->onClick.Subscribe([&] { ++clicksA; });
  b->onClick.Subscribe([&] { ++clicksB; });
  h.PointerDown({760, 540});
  h.Step();
  h.PointerMove({1160, 540});
  h.PointerUp({1160, 540});
  h.Step();
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 0);
  EXPECT_FALSE(a->isPressed());
  EXPECT_FALSE(b->isPressed());
  h.Tap({1160, 540});  // the second button still works on its own
  EXPECT_EQ(clicksB, 1);
}

struct DragRecorder : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler,
                      IInitializePotentialDragHandler {
  std::vector<std::string> log;
  std::vector<glm::vec2> deltas;
  bool threshold = true;
  void OnInitializePotentialDrag(PointerEventData& d) override { d.useDragThreshold = threshold; }
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnDrag(PointerEventData& d) override {
    log.push_back("drag");
    deltas.push_back(d.delta);
  }
};

TEST(PointerEventsTest, DragDeliversTheMovementSinceTheLastEvent) {
  TestHarness h;
  Canvas* canvas = Canvas::Create();
  RectTransform* pad = Box("pad", canvas->rectTransform(), {0, 0}, {400, 400});
  auto* rec = pad->gameObject()->AddComponent<DragRecorder>();
  rec->threshold = false;

  h.PointerDown({960, 540});
  h.PointerMove({963, 540});
  h.PointerMove({970, 530});
  h.Step();  // several events in one frame each get their own delta
  h.PointerMove({1200, 500});  // outside the pad: the drag stays with it
  h.Step();
  h.PointerUp({1200, 500});
  h.Step();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
  ASSERT_EQ(rec->deltas.size(), 3u);
  EXPECT_EQ(rec->deltas[0], glm::vec2(3, 0));
  EXPECT_EQ(rec->deltas[1], glm::vec2(7, -10));
  EXPECT_EQ(rec->deltas[2], glm::vec2(230, -30));

  // With the threshold, movement below it is not a drag; the first drag carries the last step.
  rec->log.clear();
  rec->deltas.clear();
  rec->threshold = true;
  h.PointerDown({960, 540});
  h.PointerMove({964, 540});
  h.PointerMove({972, 540});
  h.PointerUp({972, 540});
  h.Step();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "drag", "up"}));
  EXPECT_EQ(rec->deltas, (std::vector<glm::vec2>{{8, 0}}));

  // A finger lifted under a full-screen overlay still ends the drag; nothing else gets through.
  rec->log.clear();
  rec->threshold = false;
  h.PointerDown({960, 540});
  h.Step();
  h.engine().SetScenePaused(true);
  h.PointerMove({990, 540});
  h.PointerUp({990, 540});
  h.Step();
  h.Tap({960, 540});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up"}));
  h.engine().SetScenePaused(false);
}

TEST(PointerEventsTest, ScrollViewDragsPagesAndTakesTheDragFromAButtonOnIt) {
  TestHarness h;
  Canvas* canvas = Canvas::Create();
  RectTransform* view = Box("view", canvas->rectTransform(), {0, 0}, {600, 300});
  view->gameObject()->AddComponent<RectMask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  // Three pages of 600: the content starts with its left edge on the view's left edge.
  RectTransform* content = RectTransform::Create(
      "content", view, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {1800, 0}});
  scroll->SetContent(content);
  RectTransform* item = Box("item", content, {0, 0}, {100, 100});
  item->SetAnchors({0, 0.5f}, {0, 0.5f});
  item->SetAnchoredPosition({300, 0});  // centre of page 0 = screen centre
  auto* button = item->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  std::vector<float> values;
  scroll->onValueChanged.Subscribe([&](glm::vec2 v) { values.push_back(v.x); });

  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().x, -600.0f, 1e-3f);
  scroll->SetHorizontalNormalizedPosition(0.0f);

  // Dragging left 300 px from the button scrolls a quarter and is not a click.
  h.Drag({960, 540}, {660, 540}, 6);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
  EXPECT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 0.25f, 1e-4f);

  // A drag past the end stops at the end.
  h.Drag({960, 540}, {-2000, 540}, 4);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
  h.Drag({700, 540}, {3000, 540}, 4);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);

  // A plain tap on the button still clicks it.
  h.Tap({960, 540});
  EXPECT_EQ(clicks, 1);

  // Once the scroll view takes the drag over, the button under the finger looks released
  // while the finger is still down.
  h.PointerDown({960, 540});
  h.Step();
  EXPECT_TRUE(button->isPressed());
  h.PointerMove({860, 540});
  h.Step();
  EXPECT_FALSE(button->isPressed());
  EXPECT_NE(item->gameObject()->GetComponent<UiImage>()->controlTint(), button->colors.pressedColor);
  h.PointerUp({860, 540});
  h.Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hush

namespace hush {
namespace {

TEST(PointerEventsTest, WorldCanvasButtonsAreHitThroughTheCamera) {
  TestHarness h;  // 1920 x 1080, 108 px per world unit
  GameObject* camObject = GameObject::Create("camera");
  camObject->AddComponent<Camera>();
  Canvas* bubble = Canvas::Create({.renderMode = RenderMode::WorldSpace, .worldSize = {200, 100}});
  bubble->transform().localPosition = {2, 1, 0};
  bubble->transform().localScale = glm::vec3(0.01f);  // 2 x 1 world units
  RectTransform* rt = Box("icon", bubble->rectTransform(), {50, 0}, {100, 100});
  int clicks = 0;
  rt->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });

  // The icon's centre is at world (2.5, 1): screen (960 + 270, 540 - 108).
  h.Tap({1230, 432});
  EXPECT_EQ(clicks, 1);
  h.Tap({1230 - 60, 432});  // 0.55 units left of the centre: outside the icon, still on the bubble
  EXPECT_EQ(clicks, 1);
  camObject->transform().localPosition = {1, 0, -10};  // the bubble moves on screen with the world
  h.Tap({1230 - 108, 432});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace hush
