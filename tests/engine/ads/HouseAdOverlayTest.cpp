/*
 * Plays house ads over a running scene, frame by frame, and checks what the game notices of them.
 * The fixture's Ad helper makes a presentation whose callbacks write into one list of calls, so a
 * test can compare both which callbacks ran and their order. A Ticker component stands for the
 * game: its counters tell whether the scene updated and whether input reached it. Lengths are
 * counted in frames of a sixtieth of a second, so a 2 s ad lasts 120 steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAdPainter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

using namespace hush;

namespace {

// Stands for game code that listens for the same inputs that can close an ad. It counts them only
// in its own Update, so a paused scene adds nothing to either counter.
class Ticker : public Component {
 public:
  void Update() override {
    ++updates;
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::AcBack) || Input::PointerReleasedThisFrame()) {
      ++inputsSeen;
    }
  }
  int updates = 0;
  int inputsSeen = 0;
};

class HouseAdOverlayTest : public ::testing::Test {
 protected:
  // The callbacks hold this fixture and append to calls, which must be cleared between ads when
  // one test shows several.
  AdPresentation Ad(AdFormat format, float seconds) {
    AdPresentation p;
    p.format = format;
    p.lengthSeconds = seconds;
    p.onRewardEarned = [this] { calls.push_back("reward"); };
    p.onClicked = [this] { calls.push_back("click"); };
    p.onClosed = [this](bool watched) { calls.push_back(watched ? "closed.watched" : "closed.early"); };
    return p;
  }
  // Asks the overlay for the button's place, so the taps still land if the layout changes.
  glm::vec2 CloseCentre() const {
    HouseAdRect r = HouseAdOverlay::CloseButtonRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // Order matters here: the harness comes first because the overlay and the ticker object need its
  // engine, and members are destroyed in reverse, so the harness also goes last.
  TestHarness h;
  HouseAdOverlay overlay;
  Ticker* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(HouseAdOverlayTest, RewardedAdPausesTheSceneForItsLengthInFramesThenPays) {
  h.Step();
  ASSERT_TRUE(overlay.Present(Ad(AdFormat::Rewarded, 2.0f)));
  EXPECT_FALSE(overlay.Present(Ad(AdFormat::Interstitial, 1.0f))) << "one ad at a time";
  int updatesBefore = ticker->updates;
  float gameTime = Time::time;
  // One frame short of the 120 that make up 2 s, to show that nothing is paid or closed early.
  h.Step(119);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(overlay.IsPresenting());
  // A sixtieth of a second remains and the view says 1, so the countdown rounds up and does not
  // show 0 while the ad is still up.
  EXPECT_EQ(overlay.View().secondsLeft, 1);
  EXPECT_EQ(ticker->updates, updatesBefore) << "the scene does not update under the ad";
  EXPECT_EQ(Time::time, gameTime) << "game clocks stand still";
  h.Step();
  // The reward comes before the close, so a game that acts on the close already knows whether it
  // was earned.
  EXPECT_EQ(calls, (Calls{"reward", "closed.watched"}));
  EXPECT_FALSE(h.engine().IsScenePaused());
  h.Step();
  EXPECT_GT(ticker->updates, updatesBefore) << "closing resumes the scene";
}

TEST_F(HouseAdOverlayTest, ClosingBeforeTheEndPaysNothingAndResumes) {
  struct Case {
    const char* name;
    std::function<void()> close;
  } cases[] = {
      {"close button", [&] { h.Tap(CloseCentre()); }},
      {"escape", [&] { h.KeyDown(Key::Escape); h.Step(); h.KeyUp(Key::Escape); }},
      {"back button", [&] { h.KeyDown(Key::AcBack); h.Step(); h.KeyUp(Key::AcBack); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    ASSERT_TRUE(overlay.Present(Ad(AdFormat::Rewarded, 5.0f)));
    // Half a second into a 5 s ad, well before the reward is due.
    h.Step(30);
    c.close();
    EXPECT_EQ(calls, Calls{"closed.early"});
    EXPECT_FALSE(overlay.IsPresenting());
    EXPECT_FALSE(h.engine().IsScenePaused());
    // The count runs on over all three cases, so input leaking from an earlier close would still
    // show here.
    EXPECT_EQ(ticker->inputsSeen, 0) << "the input that closed the ad is not the game's";
  }
}

TEST_F(HouseAdOverlayTest, TapOnTheAdIsAClickAndInterstitialEndsWithoutReward) {
  ASSERT_TRUE(overlay.Present(Ad(AdFormat::Interstitial, 1.0f)));
  // Away from the close button, so the tap counts as a click on the ad. A click does not end it:
  // the rest of its time runs out below and it closes as watched.
  h.Tap({100.0f, 500.0f});
  EXPECT_EQ(calls, Calls{"click"});
  EXPECT_TRUE(overlay.IsPresenting());
  h.StepSeconds(1.0f);
  EXPECT_EQ(calls, (Calls{"click", "closed.watched"}));
}

TEST_F(HouseAdOverlayTest, PauseThatWasOnBeforeTheAdStaysOn) {
  // The pause belongs to someone else here. The overlay has to return to the state it found, not
  // simply switch the pause off when the ad ends.
  h.engine().SetScenePaused(true);
  ASSERT_TRUE(overlay.Present(Ad(AdFormat::Interstitial, 0.5f)));
  h.StepSeconds(0.5f);
  EXPECT_EQ(calls, Calls{"closed.watched"});
  EXPECT_TRUE(h.engine().IsScenePaused());
}

TEST_F(HouseAdOverlayTest, PainterDrawsOnTopOnlyWhileAnAdIsUp) {
  auto device = RenderDevice::CreateSoftware(960, 540);
  RenderSystem::Get().SetDevice(device.get());
  HouseAdPainter painter(overlay);
  auto screenItems = [] {
    int n = 0;
    // The comparison adds 1 for an item in screen space and 0 for one in any other space.
    for (const DrawItem& item : RenderSystem::Get().lastFrame().items()) n += item.order.space == DrawSpace::Screen;
    return n;
  };
  // With no ad up the count must be zero, which makes the later counts the painter's work alone.
  h.Step();
  EXPECT_EQ(screenItems(), 0);
  ASSERT_TRUE(overlay.Present(Ad(AdFormat::Rewarded, 3.0f)));
  h.Step(30);
  EXPECT_GT(screenItems(), 5) << "backdrop, card, texts, bar, close button";
  // Set the variable to a file path to get a picture of the ad for looking at; without it nothing
  // is written.
  if (const char* path = std::getenv("HUSH_HOUSE_AD_SHOT")) RenderSystem::Get().SaveScreenshot(path);
  overlay.Close();
  h.Step();
  EXPECT_EQ(screenItems(), 0);
  RenderSystem::Get().SetDevice(nullptr);
}

// A press that began on a button before the ad went up ends under the ad: the button's press
// is over, but it is no click.
TEST_F(HouseAdOverlayTest, AReleaseWhileTheSceneIsPausedUnderTheAdIsNoClick) {
  Canvas* canvas = Canvas::Create();
  RectTransform* rt = RectTransform::Create("button", canvas->rectTransform(), {.sizeDelta = {300, 150}});
  rt->gameObject()->AddComponent<UiImage>();
  auto* button = rt->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  // Press and release are split over two steps so that the ad can go up between them, while the
  // button is held.
  h.PointerDown({960, 540});
  h.Step();
  ASSERT_TRUE(button->isPressed());
  ASSERT_TRUE(overlay.Present(Ad(AdFormat::Interstitial, 5.0f)));
  h.PointerUp({960, 540});
  h.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());
  overlay.Close();
  // The scene runs again in these frames, so a click that was merely put off until the pause ended
  // would show up now.
  h.Step(2);
  EXPECT_EQ(clicks, 0);
}

// An ad put up by something that runs in the input stage before the overlay (a button's click)
// still plays its whole length: the frame that put it up does not count towards it.
TEST_F(HouseAdOverlayTest, AnAdOpenedFromTheInputStageLastsItsFullTime) {
  bool open = false;
  // Presents once, in the first frame after open is set, from inside the input stage as a button's
  // click would.
  int system = h.engine().AddSystem(FrameStage::Input, [&] {
    if (open) {
      open = false;
      overlay.Present(Ad(AdFormat::Rewarded, 2.0f));
    }
  }, 0, true);
  h.Step();
  open = true;
  h.Step();
  ASSERT_TRUE(overlay.IsPresenting());
  // The step that opened the ad is already past. Had it counted, these 119 frames would complete
  // the 120 and the ad would be gone.
  h.Step(119);
  EXPECT_TRUE(overlay.IsPresenting()) << "a 2 s ad is still up 119 frames later";
  EXPECT_TRUE(calls.empty());
  h.Step();
  EXPECT_EQ(calls, (Calls{"reward", "closed.watched"}));
  // The system holds references to locals of this test, so it must not stay in the engine after
  // they are gone.
  h.engine().RemoveSystem(system);
}
