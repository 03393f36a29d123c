/*
 * Opens, closes and taps UI panels on a simulated 1920 x 1080 screen and checks their state at
 * chosen moments of the animation. Time moves only when a test steps the harness, so whatever is
 * checked straight after a call happened inside that call. Plain panels come ready from MakePanel;
 * tests that need extra buttons build the panel first, attach them and then call Init. Tests that
 * reach game state call MakeRoot before they open anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/Reachability.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/ui/TaskReset.h"
#include "game/scenes/UiKit.h"
#include "game/services/AdsController.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonToggleUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/ui/PanelCheckConnectionUI.h"
#include "game/ui/PanelLoseUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/ScreenCentre.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// Counts what the panel asks of its devices.
class CountingDevice : public Component, public TaskReset {
 public:
  int resets = 0, completes = 0;
  void Reset() override { ++resets; }
  void Complete() override { ++completes; }
};

// Scene registrations and the Root statics outlive a single test, so TearDown clears both.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = Canvas::Create({.name = "UI"});
  }
  void TearDown() override {
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
  }
  // Init has already run when the panel is returned. A panel whose buttons are wired by Init can't
  // be made this way: it needs UiKit::Panel, then its fields, then Init.
  template <class T = PanelUI>
  T* MakePanel(UiKit::PanelSpec spec = {}) {
    T* p = UiKit::Panel<T>("Panel", canvas->rectTransform(), spec);
    p->Init();
    return p;
  }
  // A root with the game state, as the start scene holds it, so panel buttons reach it.
  void MakeRoot() {
    // The four scenes, 0 to 3, build nothing. A load therefore succeeds and shows only in the
    // active scene index.
    for (int i = 0; i < 4; ++i) SceneManager::Register(i, "scene" + std::to_string(i), [] {});
    auto* go = GameObject::Create("Root");
    auto* r = go->AddComponent<Root>();
    r->_dataManager = go->AddComponent<DataManager>();
    r->_gameManager = go->AddComponent<GameManager>();
    GameManager::Connect(*r);  // as the scene assembly does
    r->_gameManager->modeData = &modes;
    r->_uIManager = go->AddComponent<UIManager>();
    UIManager::Connect(*r);  // as the scene assembly does
    // The modes are loaded before the step, so the components find them filled in when they start.
    modes.LoadAsset();
    h.Step();
  }

  TestHarness h;
  Canvas* canvas = nullptr;
  ModesData modes;
};

TEST_F(PanelTest, MovingPanelOpensInItsDurationWithTheBackdropInHalf) {
  auto* p = MakePanel({.duration = 0.4f});
  int opened = 0;
  p->actionOnOpened.Subscribe([&] { ++opened; });
  // Init leaves the panel at its closed position with a backdrop that takes no taps.
  EXPECT_EQ(p->Rect()->anchoredPosition(), p->_closePanel);
  EXPECT_FALSE(p->_backgroundImage->raycastTarget);
  p->Open();
  EXPECT_TRUE(p->isOpen()) << "open from the start of the animation";
  EXPECT_TRUE(p->_backgroundImage->raycastTarget);
  h.StepSeconds(0.2f);
  // The duration is 0.4 s, so at 0.2 s the backdrop is already at its final 0.9 while the panel is
  // still moving; the opened event waits for the full 0.4 s.
  EXPECT_NEAR(p->_backgroundImage->alpha(), 0.9f, 1e-4);
  EXPECT_EQ(opened, 0);
  h.StepSeconds(0.2f);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(p->Rect()->anchoredPosition(), glm::vec2(0, 0));
  EXPECT_TRUE(h.log().Contains("Open Panel Panel"));
}

TEST_F(PanelTest, TheLevelLayerStaysHiddenUntilTheLastOpenPanelCloses) {
  MakeRoot();
  GameObject* layer = GameObject::Create("CanvasScreenSpace");
  layer->AddComponent<CanvasScreenSpace>();
  auto* first = MakePanel({.duration = 0.2f});
  auto* second = MakePanel({.duration = 0.2f});
  first->Open();
  EXPECT_FALSE(layer->activeSelf());
  second->Open();
  h.StepSeconds(0.1f);  // the first closes from inside its opening, the second stays
  // The first panel is 0.1 s into its 0.2 s opening. The layer stays hidden now and also 0.3 s
  // later, when that panel has fully closed, because the second is still open.
  first->Close();
  EXPECT_FALSE(layer->activeSelf()) << "another panel is still open";
  h.StepSeconds(0.3f);
  EXPECT_FALSE(layer->activeSelf());
  second->Close();
  // No step comes between Close and this check, so the layer returns with the call, not at the end
  // of the closing animation.
  EXPECT_TRUE(layer->activeSelf()) << "back as the last panel starts closing";
  second->Close();  // closing a closed panel changes nothing
  EXPECT_TRUE(layer->activeSelf());
}

TEST_F(PanelTest, CloseDuringTheOpeningCompletesItFirst) {
  auto* p = MakePanel({.duration = 0.4f});
  std::vector<std::string> events;
  p->actionOnOpened.Subscribe([&] { events.push_back("opened"); });
  p->actionOnClosed.Subscribe([&] { events.push_back("closed"); });
  p->Open();
  h.StepSeconds(0.1f);
  p->Close();
  // Close finishes the running opening on the spot, so "opened" is recorded inside the call and
  // listeners get the two events in order. "closed" comes only after the 0.4 s closing, which the
  // 0.45 s step below covers.
  EXPECT_EQ(events, std::vector<std::string>{"opened"});
  EXPECT_FALSE(p->isOpen());
  EXPECT_FALSE(p->_backgroundImage->raycastTarget) << "a closing backdrop lets taps through";
  h.StepSeconds(0.45f);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
  EXPECT_EQ(p->Rect()->anchoredPosition(), p->_closePanel);
}

TEST_F(PanelTest, ScalingPanelReportsThroughItsDelayedCall) {
  // With move off and scale on, the panel opens by growing from zero. The two steps add up to 0.55
  // s, just past its 0.5 s duration.
  auto* p = MakePanel({.duration = 0.5f, .move = false, .scale = true});
  int opened = 0;
  p->actionOnOpened.Subscribe([&] { ++opened; });
  EXPECT_FLOAT_EQ(p->Rect()->transform().localScale.x, 0.0f);
  p->Open();
  h.StepSeconds(0.25f);
  EXPECT_EQ(opened, 0);
  EXPECT_GT(p->Rect()->transform().localScale.x, 0.0f);
  h.StepSeconds(0.3f);
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(p->Rect()->transform().localScale.x, 1.0f);
}

TEST_F(PanelTest, BusyPanelIgnoresCloseAndOpenPanelIgnoresOpen) {
  auto* p = MakePanel();
  int opened = 0, closed = 0;
  p->actionOnOpened.Subscribe([&] { ++opened; });
  p->actionOnClosed.Subscribe([&] { ++closed; });
  p->Open();
  // Setting the flag by hand stands for a panel in the middle of an update: Close must then leave
  // it open.
  p->_onUpdate = true;
  p->Close();
  EXPECT_TRUE(p->isOpen());
  p->_onUpdate = false;
  p->Open();
  h.StepSeconds(1.0f);
  EXPECT_EQ(opened, 1) << "a second Open does nothing beyond its log line";
  p->Close();
  p->Close();
  h.StepSeconds(1.0f);
  EXPECT_EQ(closed, 1);
}

TEST_F(PanelTest, BackdropBlocksTapsOnlyWhileOpen) {
  auto* p = MakePanel({.duration = 0.2f});
  int behind = 0;
  auto* under = UiKit::Button("Under", canvas->rectTransform(), {.size = {1920, 1080}}, SceneKit::Palette::Teal);
  under->Init([&] { ++behind; });
  // The button was created after the panel and would otherwise lie on top of it and take the taps
  // itself.
  p->gameObject()->transform().SetAsLastSibling();
  p->Open();
  h.StepSeconds(0.3f);
  // The panel is 500 pixels to each side of x 960, so its left edge is at 460. A tap at x 200
  // misses it and meets the backdrop, or the button behind it once the backdrop lets taps through.
  h.Tap({200, 200});
  EXPECT_EQ(behind, 0);
  p->Close();
  h.StepSeconds(0.3f);
  h.Tap({200, 200});
  EXPECT_EQ(behind, 1);
}

TEST_F(PanelTest, CloseButtonClosesAndClicks) {
  auto* p = MakePanel({.duration = 0.1f});
  p->Open();
  h.StepSeconds(0.2f);
  ASSERT_NE(p->_closeButtonUI, nullptr);
  // The button's centre is 60 pixels in from the panel's right and top edges. Screen y grows
  // downwards, so going up is negative: the tap lands at (1400, 250).
  h.Tap(kScreenCentre + glm::vec2(500 - 60, -(350 - 60)));
  EXPECT_FALSE(p->isOpen());
}

TEST_F(PanelTest, TaskPanelFinishesOnceAfterCountTaskCompletions) {
  auto* p = MakePanel<PanelTaskUI>({.duration = 0.1f});
  p->countTask = 3;
  // The device is handed to the panel only by being its child, so the parent passed here matters.
  auto* device = GameObject::Create("Device", &p->Rect()->transform())->AddComponent<CountingDevice>();
  device->gameObject()->SetActive(false);  // inactive devices are reset too
  p->_taskComplete = UiKit::Group("Banner", p->Rect(), {});
  int calls = 0, ends = 0, starts = 0;
  p->OnTaskEnd.Subscribe([&] { ++ends; });
  p->OnTaskStart.Subscribe([&] { ++starts; });
  p->Open([&] { ++calls; });
  EXPECT_EQ(device->resets, 1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(p->_taskComplete->anchoredPosition(), glm::vec2(0, -800));
  // Two of three completions leave the task unfinished. The third finishes it, and the fourth must
  // not run the callback, the event or the device's Complete again.
  p->TaskComplete();
  p->TaskComplete();
  EXPECT_FALSE(p->tackComplete);
  p->TaskComplete();
  p->TaskComplete();
  EXPECT_TRUE(p->tackComplete);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(device->completes, 1);
  EXPECT_TRUE(p->isOpen()) << "the banner shows first";
  h.StepSeconds(0.25f);
  // At 0.25 s the banner has risen from -800 to its place. The next step brings the time to 0.65
  // s, past the 0.61 s delay.
  EXPECT_EQ(p->_taskComplete->anchoredPosition().y, 0.0f);
  h.StepSeconds(0.4f);
  EXPECT_FALSE(p->isOpen()) << "closes 0.61 s after the last completion";

  // Lets the 0.1 s closing end before the panel is opened again, which must restore the full count
  // and reset the device.
  h.StepSeconds(0.2f);
  p->Open();
  EXPECT_EQ(p->_countTask, 3);
  EXPECT_FALSE(p->tackComplete);
  EXPECT_EQ(device->resets, 2);
  p->TaskComplete();
  EXPECT_EQ(calls, 1);
}

TEST_F(PanelTest, SettingsTogglesStoreTheSwitchesAndMenuHidesResumeAndHome) {
  AudioManager::Create(AudioTable{});
  h.Step();
  UiKit::PanelSpec spec;
  auto* p = UiKit::Panel<PanelPopupSettingUI>("Settings", canvas->rectTransform(), spec);
  p->_musicButton = UiKit::Toggle("Music", p->Rect(), {.size = {700, 110}, .position = {0, 100}}, "MUSIC");
  p->_vfxButton = UiKit::Toggle("Vfx", p->Rect(), {.size = {700, 110}, .position = {0, -40}}, "SOUND");
  p->_resumeButton = UiKit::Button("Resume", p->Rect(), {.position = {-200, -250}}, SceneKit::Palette::Green, "RESUME");
  p->_homeButton = UiKit::Button("Home", p->Rect(), {.position = {200, -250}}, SceneKit::Palette::Gold, "HOME");
  // The stored setting and the audio manager's own switch are set to agree before Init reads the
  // state. Music is left alone and so starts on.
  Settings::SetInt("IsVfx", 0);
  Session::Find<AudioManager>()->IsVfx = false;
  p->Init();
  EXPECT_TRUE(p->_musicButton->On());
  EXPECT_FALSE(p->_vfxButton->On());

  // True means opened from the menu, where there is no level to resume or leave.
  p->Open(true);
  EXPECT_FALSE(p->_resumeButton->gameObject()->activeSelf());
  EXPECT_FALSE(p->_homeButton->gameObject()->activeSelf());
  h.StepSeconds(0.5f);
  // Canvas y grows upwards and screen y downwards, so the toggle at y 100 is tapped at -100. Its
  // switch sits 240 right of the centre.
  h.Tap(kScreenCentre + glm::vec2(240, -100));
  EXPECT_FALSE(p->_musicButton->On());
  // The default of -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(Settings::GetInt("IsMusic", -1), 0);
  h.Tap(kScreenCentre + glm::vec2(240, 40));
  EXPECT_EQ(Settings::GetInt("IsVfx", -1), 1);
  p->Close();
  p->Open(false);
  EXPECT_TRUE(p->_resumeButton->gameObject()->activeSelf());
  EXPECT_TRUE(p->_homeButton->gameObject()->activeSelf());
}

TEST_F(PanelTest, LoseButtonsReplayOrGoHomeCountingOneOccasionEach) {
  MakeRoot();
  Settings::SetInt("IsTuto", 1);
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsController>();
  // The panels and the ad service live across scene loads, as under the root.
  DontDestroyOnLoad(ads->gameObject());
  DontDestroyOnLoad(canvas->gameObject());
  h.Step();
  auto* p = UiKit::Panel<PanelLoseUI>("Lose", canvas->rectTransform(), {.duration = 0.1f});
  p->_restartButton = UiKit::Button("Restart", p->Rect(), {.position = {0, -200}}, SceneKit::Palette::Green, "RETRY");
  p->Init();
  // Occasions are counted; no interstitial comes up to pause the scene loads.
  ads->_showInterAdsInterstitialAfter = 100;

  Root::GameManager()->StartGame(ModeGameType::BloodHunt);
  // The scene load needs several frames to finish; the same wait follows both taps below.
  h.Step(12);
  Root::GameManager()->GameLose();
  p->Open();
  h.StepSeconds(0.2f);
  h.Tap(kScreenCentre + glm::vec2(0, 200));
  EXPECT_FALSE(p->isOpen());
  EXPECT_TRUE(Root::GameManager()->gameStart()) << "the level replays";
  // Each way out of the panel counts one occasion: 100 falls to 99 with the retry and to 98 with
  // the close button.
  EXPECT_EQ(ads->_showInterAdsInterstitialAfter, 99);
  h.Step(12);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);

  Root::GameManager()->GameLose();
  p->Open();
  h.StepSeconds(0.2f);
  h.Tap(kScreenCentre + glm::vec2(500 - 60, -(350 - 60)));
  EXPECT_FALSE(p->isOpen());
  h.Step(12);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1) << "the close button gives up and goes home";
  EXPECT_EQ(ads->_showInterAdsInterstitialAfter, 98);
}

TEST_F(PanelTest, ConnectionPanelFollowsTheNetworkWithinThreeFrames) {
  // Forces the network on so the result doesn't depend on the machine. SetOffline wins over this,
  // which lets the test cut the connection and restore it.
  Reachability::SetForcedOnline(true);
  auto* p = MakePanel<PanelCheckConnectionUI>({.closeButton = false});
  h.Step(3);
  EXPECT_FALSE(p->isOpen());
  Reachability::SetOffline(true);
  h.Step(3);
  // A panel counts as open from the start of its animation, so three frames are enough.
  EXPECT_TRUE(p->isOpen());
  Reachability::SetOffline(false);
  h.Step(3);
  EXPECT_FALSE(p->isOpen());
  // This switch is static and would otherwise carry over into later tests.
  Reachability::SetForcedOnline(false);
}

}  // namespace
