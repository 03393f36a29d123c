#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Input.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace hush {
namespace {

// Screen 1920 x 1080, so canvas units are pixels; a rect at canvas offset (x, y) from the
// centre sits at screen (960 + x, 540 - y).
struct Buttons {
  TestHarness h;
  Canvas* canvas = Canvas::Create({.name = "UI"});
  std::map<std::string, int> clicks;

  Button* Add(const std::string& name, glm::vec2 at, RectTransform* parent = nullptr) {
    RectTransform* rt = RectTransform::Create(name, parent ? parent : canvas->rectTransform(),
                                              {.anchoredPosition = at, .sizeDelta = {200, 100}});
    rt->gameObject()->AddComponent<UiImage>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->onClick.Subscribe([this, name] { ++clicks[name]; });
    return b;
  }
  UiNavigation& nav() { return EventSystem::Get().navigation(); }
  std::string Focused() { return nav().focused() ? nav().focused()->gameObject()->name : "-"; }
  void Press(int key) {
    h.KeyDown(key);
    h.Step();
    h.KeyUp(key);
    h.Step();
  }
  std::vector<std::string> Walk(int key, int steps) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) {
      Press(key);
      seen.push_back(Focused());
    }
    return seen;
  }
};

using Names = std::vector<std::string>;

TEST(UiNavigation, TabReadsRowsAndArrowsMoveToTheNearestButtonThatWay) {
  Buttons s;
  s.Add("D", {300, -100});  // created out of reading order on purpose
  s.Add("A", {-300, 200});
  s.Add("C", {-300, -100});
  s.Add("B", {320, 210});  // a little off the row still reads in it
  s.Add("Away", {3000, 0});  // off screen
  s.Add("Off", {0, -400})->interactable = false;
  s.h.Step();
  EXPECT_EQ(s.Focused(), "-");

  EXPECT_EQ(s.Walk(Key::Tab, 5), (Names{"A", "B", "C", "D", "A"}));
  s.h.KeyDown(Key::LeftShift);
  EXPECT_EQ(s.Walk(Key::Tab, 2), (Names{"D", "C"}));
  s.h.KeyUp(Key::LeftShift);

  struct Move {
    int key;
    const char* to;
  } moves[] = {{Key::Up, "A"}, {Key::Right, "B"}, {Key::Right, "B"}, {Key::Down, "D"}, {Key::Left, "C"}};
  for (const Move& m : moves) {
    s.Press(m.key);
    EXPECT_EQ(s.Focused(), m.to) << "key " << m.key;
  }
  // The controller's d-pad does the same.
  s.h.GamepadButtonEvent(0, GamepadButton::DpadRight, true);
  s.h.Step();
  s.h.GamepadButtonEvent(0, GamepadButton::DpadRight, false);
  s.h.Step();
  EXPECT_EQ(s.Focused(), "D");
  EXPECT_TRUE(s.clicks.empty());  // choosing is not pressing
}

TEST(UiNavigation, EnterSpaceAndTheControllersAPressTheChosenButtonOnly) {
  Buttons s;
  s.Add("Left", {-300, 0});
  s.Add("Right", {300, 0});
  s.h.Step();
  s.Press(Key::Return);  // nothing chosen: nothing pressed
  EXPECT_TRUE(s.clicks.empty());
  s.Press(Key::Left);  // nothing chosen yet: the button nearest the middle... either; then left
  s.Press(Key::Left);
  ASSERT_EQ(s.Focused(), "Left");
  s.Press(Key::Return);
  s.Press(Key::Space);
  s.h.GamepadButtonEvent(0, GamepadButton::A, true);
  s.h.Step();
  EXPECT_EQ(s.clicks["Left"], 3);
  EXPECT_EQ(s.clicks["Right"], 0);
}

TEST(UiNavigation, AnOpenPanelKeepsTheFocusAndALevelCanClaimTheKeys) {
  Buttons s;
  Button* menu = s.Add("Menu", {-300, 200});
  s.Add("Other", {300, 200});
  s.h.Step();
  s.nav().Focus(menu);
  // A panel over everything: a backdrop that catches the pointer, its buttons on it.
  RectTransform* backdrop = RectTransform::Create("Backdrop", s.canvas->rectTransform(),
                                                  {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  backdrop->gameObject()->AddComponent<UiImage>();
  s.Add("Yes", {-150, -300}, backdrop);
  s.Add("No", {150, -300}, backdrop);
  s.h.Step();
  EXPECT_EQ(s.Focused(), "-");  // the menu button went out of reach under the backdrop
  s.h.Step();
  EXPECT_EQ(s.Focused(), "Yes");  // into the panel, the first of the two nearest the middle
  EXPECT_EQ(s.Walk(Key::Tab, 3), (Names{"No", "Yes", "No"}));

  // The panel goes: the focus is back on the button it covered, where the player left it.
  backdrop->gameObject()->SetActive(false);
  s.h.Step();
  EXPECT_EQ(s.Focused(), "Menu");

  // A level being played keeps its arrows and Space; the claim lapses when nobody renews it.
  s.nav().ClaimKeys();
  s.h.Step();
  EXPECT_EQ(s.Focused(), "-");
  s.nav().ClaimKeys();
  s.Press(Key::Right);
  s.Press(Key::Space);
  EXPECT_EQ(s.Focused(), "-");
  EXPECT_TRUE(s.clicks.empty());
  s.h.Step(2);
  s.Press(Key::Right);
  EXPECT_NE(s.Focused(), "-");
}

TEST(UiNavigation, ATapHidesTheRingAndAHeldArrowRepeats) {
  Buttons s;
  for (int i = 0; i < 5; ++i) s.Add("B" + std::to_string(i), {-800.0f + 400.0f * i, 0});
  s.h.Step();
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateSoftware(1920, 1080);
  RenderSystem::Get().SetDevice(device.get());
  s.h.Step();
  size_t plainItems = RenderSystem::Get().lastFrame().items().size();
  s.Press(Key::Tab);
  ASSERT_EQ(s.Focused(), "B0");
  EXPECT_GT(RenderSystem::Get().lastFrame().items().size(), plainItems);  // the ring shows
  s.h.Tap({20, 20});  // on nothing
  EXPECT_EQ(s.Focused(), "-");
  EXPECT_EQ(RenderSystem::Get().lastFrame().items().size(), plainItems);
  RenderSystem::Get().SetDevice(nullptr);

  s.Press(Key::Tab);
  s.h.KeyDown(Key::Right);
  s.h.Step();
  EXPECT_EQ(s.Focused(), "B1");
  s.h.StepSeconds(UiNavigation::kRepeatDelaySeconds - 0.05f);
  EXPECT_EQ(s.Focused(), "B1");  // not yet
  s.h.StepSeconds(0.05f + UiNavigation::kRepeatSeconds * 1.5f);
  EXPECT_EQ(s.Focused(), "B3");  // once after the delay, once more after the repeat time
  s.h.KeyUp(Key::Right);
  s.h.StepSeconds(1.0f);
  EXPECT_EQ(s.Focused(), "B3");
}

TEST(UiNavigation, AButtonThatGoesAwayInItsOwnClickLeavesNoFocusBehind) {
  Buttons s;
  Button* self = s.Add("Self", {0, 0});
  self->onClick.Subscribe([self] { Destroy(self->gameObject()); });
  s.h.Step();
  s.Press(Key::Tab);
  ASSERT_EQ(s.Focused(), "Self");
  s.Press(Key::Return);
  EXPECT_EQ(s.clicks["Self"], 1);
  EXPECT_EQ(s.Focused(), "-");
  s.Press(Key::Return);  // nothing left to press
  s.Press(Key::Tab);
  EXPECT_EQ(s.Focused(), "-");
}

TEST(UiNavigation, ClosedPanelsGiveTheFocusBackInTurnUnlessTheMouseTookOver) {
  Buttons s;
  Button* menu = s.Add("Menu", {-300, 200});
  s.Add("Other", {300, 200});
  // A panel: a backdrop over everything with one button on it, which closes the panel.
  auto panel = [&](const std::string& name, glm::vec2 buttonAt) {
    RectTransform* backdrop = RectTransform::Create(name, s.canvas->rectTransform(),
                                                    {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    backdrop->gameObject()->AddComponent<UiImage>();
    GameObject* go = backdrop->gameObject();
    s.Add(name + "Button", buttonAt, backdrop)->onClick.Subscribe([go] { go->SetActive(false); });
    return go;
  };
  s.h.Step();
  s.nav().Focus(menu);
  GameObject* shop = panel("Shop", {-300, -300});
  s.h.Step();
  s.Press(Key::Tab);
  ASSERT_EQ(s.Focused(), "ShopButton");
  // A second panel from the first one, then both close, the last opened first.
  GameObject* currency = panel("Currency", {300, -300});
  s.h.Step(2);
  EXPECT_EQ(s.Focused(), "CurrencyButton");
  currency->SetActive(false);
  s.h.Step();
  EXPECT_EQ(s.Focused(), "ShopButton");
  shop->SetActive(false);  // its button goes with it, so the focus goes on to the menu's
  s.h.Step(2);
  EXPECT_EQ(s.Focused(), "Menu");

  // A panel closed by its own button: the focus leaves that button for the one below.
  panel("Settings", {0, -300});
  s.h.Step();
  s.Press(Key::Tab);
  ASSERT_EQ(s.Focused(), "SettingsButton");
  s.Press(Key::Return);
  EXPECT_EQ(s.clicks["SettingsButton"], 1);
  s.h.Step();
  EXPECT_EQ(s.Focused(), "Menu");
  s.Press(Key::Return);  // the menu's button now, not the gone one
  EXPECT_EQ(s.clicks["Menu"], 1);

  // Someone who clicked meanwhile is on the mouse: no ring comes back by itself.
  GameObject* quit = panel("Quit", {0, -300});
  s.h.Step();
  s.h.Tap({20, 20});
  quit->SetActive(false);
  s.h.Step(2);
  EXPECT_EQ(s.Focused(), "-");

  // A covered button that went while covered is not brought back.
  s.nav().Focus(menu);
  GameObject* last = panel("Last", {0, -300});
  s.h.Step();
  menu->gameObject()->SetActive(false);
  last->SetActive(false);
  s.h.Step(2);
  EXPECT_EQ(s.Focused(), "-");
}

TEST(UiNavigation, APanelOverTheChosenButtonTakesTheFocusOnceItStandsStill) {
  Buttons s;
  Button* menu = s.Add("Menu", {-300, 200});
  s.h.Step();
  // Nothing chosen: a panel that opens (a tap, the phone's Back) takes no focus.
  RectTransform* quiet = RectTransform::Create("Quiet", s.canvas->rectTransform(),
                                               {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  quiet->gameObject()->AddComponent<UiImage>();
  s.Add("Quietly", {0, 0}, quiet);
  s.h.Step(3);
  EXPECT_EQ(s.Focused(), "-");
  quiet->gameObject()->SetActive(false);
  s.h.Step();

  // Chosen by the keyboard: a card slides up from below over a backdrop, its price button
  // first into sight; the focus waits until it stands still, then takes the middle one.
  s.nav().Focus(menu);
  RectTransform* backdrop = RectTransform::Create("Backdrop", s.canvas->rectTransform(),
                                                  {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  backdrop->gameObject()->AddComponent<UiImage>();
  RectTransform* card = RectTransform::Create("Card", backdrop, {.anchoredPosition = {0, -900}, .sizeDelta = {900, 700}});
  s.Add("Price", {0, -250}, card);
  s.Add("Item", {0, 50}, card);
  for (float y = -900; y < 0; y += 150) {
    card->SetAnchoredPosition({0, y});
    s.h.Step();
    EXPECT_EQ(s.Focused(), "-") << "moving at " << y;
  }
  card->SetAnchoredPosition({0, 0});
  s.h.Step(2);
  EXPECT_EQ(s.Focused(), "Item");
  backdrop->gameObject()->SetActive(false);
  s.h.Step();
  EXPECT_EQ(s.Focused(), "Menu");
}

TEST(UiHover, TheMouseLightsTheButtonUnderItAndPressingDarkensIt) {
  Buttons s;
  Button* left = s.Add("Left", {-300, 0});
  Button* right = s.Add("Right", {300, 0});
  s.h.Step();
  Graphic* face = left->targetGraphic();
  Input::PushHover({960 - 300, 540});
  s.h.Step();
  EXPECT_TRUE(left->isHovered());
  EXPECT_EQ(face->controlTint(), left->colors.highlightedColor);
  s.h.PointerDown({960 - 300, 540});
  s.h.Step();
  EXPECT_EQ(face->controlTint(), left->colors.pressedColor);
  s.h.PointerUp({960 - 300, 540});
  s.h.Step();
  Input::PushHover({960 + 300, 540});
  s.h.Step();
  EXPECT_FALSE(left->isHovered());
  EXPECT_TRUE(right->isHovered());
  EXPECT_EQ(face->controlTint(), left->colors.normalColor);
  Input::ClearHover();  // out of the window
  s.h.Step();
  EXPECT_FALSE(right->isHovered());
  EXPECT_EQ(s.clicks["Left"], 1);
}

}  // namespace
}  // namespace hush
