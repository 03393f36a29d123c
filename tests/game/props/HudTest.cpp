#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/ModesData.h"
#include "game/props/CanvasBoss.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/props/GamePlayMenu.h"
#include "game/scenes/GameplayParts.h"
#include "game/services/AudioManager.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// The level's screen layer with the HUD as the gameplay scene builds it.
class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    Canvas* screen = Canvas::Create({.name = "CanvasScreenSpace", .sortingOrder = 100});
    layer = screen->gameObject()->AddComponent<CanvasScreenSpace>();
    hud = GameplayParts::BuildHud(screen->rectTransform());
  }
  ~HudTest() override {
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
  }
  std::string Shown(const Ref<DisplayUI>& d) const { return d->_displayText->text(); }
  // Where a player taps to press a widget (screen pixels, y down).
  glm::vec2 TapPoint(RectTransform* rect) const {
    // Positions count y up from the bottom while taps count it down from the top: on the 1080
    // pixel high screen, a widget at y = 100 is tapped at 980.
    glm::vec3 p = rect->transform().position();
    return {p.x, 1080.0f - p.y};
  }

  // Declared first, so it exists before the constructor body makes objects and goes only after the
  // destructor body has reset the statics.
  TestHarness h;
  CanvasScreenSpace* layer = nullptr;
  GamePlayMenu* hud = nullptr;
};

// The count-down value is seconds: "0:55" at a 55 s start, rounded up so "0:00" shows only once
// the time is out.
TEST_F(HudTest, TimerShowsMinutesAndSecondsAndWarnsFromTenDown) {
  struct Case {
    float seconds;
    const char* text;
    bool warns;
  };
  const Case cases[] = {
      {55.0f, "0:55", false}, {54.98f, "0:55", false}, {54.0f, "0:54", false}, {70.0f, "1:10", false},
      {10.01f, "0:11", false}, {10.0f, "0:10", true},  {9.2f, "0:10", true},   {0.4f, "0:01", true},
      {0.0f, "0:00", true},   {-3.0f, "0:00", true},   {615.0f, "10:15", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    hud->UpdateTimer(c.seconds);
    EXPECT_EQ(Shown(hud->timer), c.text);
    EXPECT_EQ(hud->timer->_displayText->color, c.warns ? hud->timerWarningColor : hud->timerColor);
  }
  EXPECT_NE(hud->timerWarningColor, hud->timerColor);
}

// Under ten seconds the warning is more than a colour: the digits swell as each second turns and
// one tick sounds per second counted down, none for time added or for the time-out itself.
TEST_F(HudTest, TimerWarningPulsesAndTicksOncePerSecond) {
  NullAudioOutput& out = Audio::UseNullOutput();
  AudioTable table;
  KeyTrack tick{"TimerTick", {}};
  tick.track.listAudio.push_back(AudioClip::FromSamples("tick", 22050, 1, std::vector<int16_t>(2205, 0)));
  table.soundTracksSerializers.push_back(tick);
  AudioManager::Create(std::move(table));
  h.Step();
  auto ticks = [&] {
    size_t n = 0;
    for (const PlayRecord& r : out.History()) n += r.clip == "tick" ? 1u : 0u;
    return n;
  };
  auto scaleNow = [&] { return hud->timer->Rect()->transform().localScale.x; };
  // At 60 frames a second and at 20, from 12 s down past zero, with 5 s added at 4.5 s.
  for (float dt : {1.0f / 60.0f, 1.0f / 20.0f}) {
    SCOPED_TRACE(dt);
    out.ClearHistory();
    float t = 12.0f;
    bool added = false;
    float biggest = 1.0f, smallestInWarning = 10.0f;
    while (t > -0.5f) {
      hud->UpdateTimer(t);
      if (t > 10.0f) {
        EXPECT_FLOAT_EQ(scaleNow(), 1.0f);
      }
      if (t <= 9.0f && t > 0.0f) {
        biggest = std::max(biggest, scaleNow());
        smallestInWarning = std::min(smallestInWarning, scaleNow());
      }
      t -= dt;
      if (!added && t < 4.5f) {
        t += 5.0f;
        added = true;
      }
    }
    hud->UpdateTimer(t);
    // Six turns from 11->10 to 6->5, none as the added time lifts 5 to 10, nine from 10->9 to 2->1.
    EXPECT_EQ(ticks(), 6u + 9u);
    EXPECT_GT(biggest, 1.2f);
    EXPECT_FLOAT_EQ(smallestInWarning, 1.0f);
    EXPECT_FLOAT_EQ(scaleNow(), 1.0f) << "at rest once the time is out";
    EXPECT_EQ(Shown(hud->timer), "0:00");
    hud->UpdateTimer(30.0f);
  }
}

TEST_F(HudTest, GoalCounterCountsUpToTheTotal) {
  hud->UpdateComplete(6);
  EXPECT_EQ(Shown(hud->completeCount), "0/6");
  for (int i = 0; i < 3; ++i) hud->UpdateComplete();
  EXPECT_EQ(Shown(hud->completeCount), "3/6");
  EXPECT_FALSE(hud->isComplete());
  for (int i = 0; i < 3; ++i) hud->UpdateComplete();
  EXPECT_TRUE(hud->isComplete());
}

TEST_F(HudTest, InitShowsTheGoalsIconAndHidesTheUseButton) {
  for (int mode = 0; mode < 3; ++mode) {
    hud->Init(mode);
    EXPECT_EQ(hud->image->sprite.name, hud->_iconMode[static_cast<size_t>(mode)].name);
  }
  // Ties one index to a real picture name, since the loop above would also accept a list with its
  // icons in the wrong order.
  EXPECT_EQ(hud->_iconMode[1].name, "icon_goal_captain");
  EXPECT_FALSE(hud->_useButton->gameObject()->activeSelf());
}

// The use button does the latest thing offered, once per tap, and nothing once withdrawn, even
// when the action itself withdraws the button.
TEST_F(HudTest, UseButtonRunsTheLatestActionOnly) {
  hud->Init(0);
  h.Step();
  int door = 0, cabinet = 0;
  hud->OpenButtonAction([&] { ++door; }, UseIcon::Door);
  EXPECT_TRUE(hud->_useButton->gameObject()->activeSelf());
  EXPECT_EQ(hud->_useIcon->sprite.name, "icon_use_door");
  // Offered without withdrawing the door first, so it must replace that action and not join it.
  // The action also closes the button while it is still running, so the HUD has to cope with its
  // stored action being cleared in the middle of the call.
  hud->OpenButtonAction([&] {
    ++cabinet;
    hud->CloseButtonAction();
  }, UseIcon::Hide);
  h.Step();
  glm::vec2 at = TapPoint(hud->_useButton->Rect());
  h.Tap(at);
  EXPECT_EQ(door, 0);
  EXPECT_EQ(cabinet, 1);
  EXPECT_FALSE(hud->_useButton->gameObject()->activeSelf());
  EXPECT_FALSE(hud->useAction);
  // Both ways in are tried after the withdrawal: a tap where the button was, and a direct call
  // with no action stored.
  h.Tap(at);
  hud->Action();
  EXPECT_EQ(cabinet, 1);
}

// Popups hide the layer; it comes back only when the last of them has closed.
TEST_F(HudTest, LayerHidesWhileAnyPopupIsOpen) {
  for (int i = 0; i < 4; ++i) SceneManager::Register(i, "scene" + std::to_string(i), [] {});
  ModesData modes;
  modes.LoadAsset();
  auto* go = GameObject::Create("Root");
  auto* root = go->AddComponent<Root>();
  root->_dataManager = go->AddComponent<DataManager>();
  root->_gameManager = go->AddComponent<GameManager>();
  GameManager::Connect(*root);  // as the scene assembly does
  root->_gameManager->modeData = &modes;
  root->_uIManager = go->AddComponent<UIManager>();
  UIManager::Connect(*root);  // as the scene assembly does
  Canvas* ui = Canvas::Create({.name = "UI", .parent = &go->transform()});
  auto* a = UiKit::Panel<PanelUI>("A", ui->rectTransform(), {});
  auto* b = UiKit::Panel<PanelUI>("B", ui->rectTransform(), {});
  h.Step();
  ASSERT_TRUE(Root::initDone);
  ASSERT_EQ(root->_uIManager->allPanels().size(), 2u);
  a->Open();
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  h.StepSeconds(0.5f);
  b->Open();
  h.StepSeconds(0.5f);
  a->Close();
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  h.StepSeconds(0.5f);
  b->Close();
  EXPECT_TRUE(layer->gameObject()->activeSelf());
  // Without a finished start-up the layer is left as it is.
  Root::initDone = false;
  CanvasScreenSpace::Close();
  CanvasScreenSpace::Open();
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  Root::initDone = true;
  Destroy(layer->gameObject());
  h.Step();
  EXPECT_EQ(Session::Find<CanvasScreenSpace>(), nullptr);
  CanvasScreenSpace::Close();  // after the layer went: nothing to do, nothing breaks
  CanvasScreenSpace::Open();
}

// The doctor's bubble: six seconds, five off, four more, then gone; never in the mission goal.
TEST_F(HudTest, DoctorBubbleShowsTheGoalTwiceThenStaysHidden) {
  struct Case {
    ModeId mode;
    const char* icon;
  };
  for (Case c : {Case{ModeId::BabyBird, "icon_goal_birds"}, Case{ModeId::CaptainWoggle, "icon_goal_captain"},
                 Case{ModeId::Mission, nullptr}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto* doctor = GameObject::Create("Doctor");
    CanvasBoss* bubble = GameplayParts::BuildBossBubble(&doctor->transform());
    h.Step();
    bubble->Find(c.mode);
    auto shown = [&] { return bubble->boxChatObject->activeSelf(); };
    if (!c.icon) {
      h.StepSeconds(7.0f);
      EXPECT_FALSE(shown());
      continue;
    }
    EXPECT_EQ(bubble->iconObjectImage->sprite.name, c.icon);
    const std::pair<float, bool> timeline[] = {{5.9f, true}, {0.2f, false}, {4.8f, false}, {0.2f, true},
                                               {3.8f, true}, {0.2f, false}, {10.0f, false}};
    for (auto [seconds, expected] : timeline) {
      h.StepSeconds(seconds);
      EXPECT_EQ(shown(), expected);
    }
    Destroy(doctor);
  }
}

}  // namespace
