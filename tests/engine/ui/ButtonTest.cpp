#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace hush {
namespace {

// Runs a change from inside its Update, once, and asks the button there as well.
class ChangeInUpdate : public Component {
 public:
  std::function<void()> change;
  std::function<void()> afterwards;
  void Update() override {
    if (!change) return;
    std::exchange(change, nullptr)();
    afterwards();
  }
};

// A panel inside a screen, a button inside the panel, and a spare panel beside it.
struct Panels {
  Canvas* canvas;
  RectTransform* screen;
  RectTransform* panel;
  RectTransform* spare;
  RectTransform* face;
  Button* button;
};

// A button keeps what it found round it (its graphic, the canvas groups above it) until the
// hierarchy changes, and reads the groups' flags each time: whatever changes, between frames or
// from inside an Update, it must answer as a fresh walk up the groups does, at once, and show
// that tint in the next frame.
TEST(ButtonTest, InteractionAndTintFollowEveryChangeRoundTheButton) {
  struct Case {
    const char* change;
    std::function<void(Panels&)> apply;
  };
  auto group = [](RectTransform* rt) { return rt->gameObject()->GetComponent<CanvasGroup>(); };
  const Case cases[] = {
      {"nothing", [](Panels&) {}},
      {"the panel's group stops interaction", [&](Panels& p) { group(p.panel)->interactable = false; }},
      {"the panel's group is switched off", [&](Panels& p) { group(p.panel)->SetEnabled(false); }},
      {"the screen's group stops interaction", [&](Panels& p) { group(p.screen)->interactable = false; }},
      {"the screen stops, the panel ignores its parents",
       [&](Panels& p) { group(p.screen)->interactable = false, group(p.panel)->ignoreParentGroups = true; }},
      {"a group that stops interaction comes onto the button itself",
       [](Panels& p) { p.button->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
      {"the panel's group goes", [&](Panels& p) { Destroy(group(p.panel)); }},
      {"the button moves under a panel that stops interaction",
       [](Panels& p) { p.face->transform().SetParent(&p.spare->transform(), false); }},
      {"the spare panel takes the button and then its group goes",
       [&](Panels& p) { p.face->transform().SetParent(&p.spare->transform(), false), Destroy(group(p.spare)); }},
      {"the button's own flag goes off", [](Panels& p) { p.button->interactable = false; }},
  };
  for (const Case& c : cases) {
    for (bool insideAFrame : {false, true}) {
      SCOPED_TRACE(std::string(c.change) + (insideAFrame ? ", inside an Update" : ", between frames"));
      TestHarness h;
      Panels p{};
      p.canvas = Canvas::Create({.name = "ui"});
      p.screen = RectTransform::Create("screen", p.canvas->rectTransform(), {.sizeDelta = {800, 800}});
      p.panel = RectTransform::Create("panel", p.screen, {.sizeDelta = {400, 400}});
      p.spare = RectTransform::Create("spare", p.screen, {.sizeDelta = {400, 400}});
      p.screen->gameObject()->AddComponent<CanvasGroup>();
      p.panel->gameObject()->AddComponent<CanvasGroup>();
      p.spare->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
      p.face = RectTransform::Create("face", p.panel, {.sizeDelta = {100, 100}});
      auto* image = p.face->gameObject()->AddComponent<UiImage>();
      p.button = p.face->gameObject()->AddComponent<Button>();
      auto* changer = GameObject::Create("changer")->AddComponent<ChangeInUpdate>();
      h.Step(2);  // found, and kept
      ASSERT_TRUE(p.button->IsInteractable());
      auto fresh = [&] { return p.button->interactable && CanvasGroup::AllowsInteraction(p.button->gameObject()); };
      if (insideAFrame) {
        changer->change = [&] { c.apply(p); };
        changer->afterwards = [&] { EXPECT_EQ(p.button->IsInteractable(), fresh()) << "asked in the same Update"; };
      } else {
        c.apply(p);
        EXPECT_EQ(p.button->IsInteractable(), fresh()) << "asked at once";
      }
      h.Step();
      const bool expected = fresh();
      EXPECT_EQ(p.button->IsInteractable(), expected);
      h.Step();  // a group destroyed goes at the end of the frame, after the tint
      EXPECT_EQ(image->controlTint(), expected ? p.button->colors.normalColor : p.button->colors.disabledColor);
    }
  }
}

// A button without a graphic of its own tints one that arrives later, and lets go of one that
// leaves.
TEST(ButtonTest, TintsAGraphicThatArrivesAfterIt) {
  TestHarness h;
  Canvas* canvas = Canvas::Create({.name = "ui"});
  RectTransform* face = RectTransform::Create("face", canvas->rectTransform(), {.sizeDelta = {100, 100}});
  auto* button = face->gameObject()->AddComponent<Button>();
  button->interactable = false;
  h.Step(2);
  EXPECT_EQ(button->targetGraphic(), nullptr);
  auto* image = face->gameObject()->AddComponent<UiImage>();
  EXPECT_EQ(button->targetGraphic(), image);
  h.Step();
  EXPECT_EQ(image->controlTint(), button->colors.disabledColor);
  Destroy(image);
  h.Step();
  EXPECT_EQ(button->targetGraphic(), nullptr);
  h.Step();  // and tints nothing that has gone
}

}  // namespace
}  // namespace hush
