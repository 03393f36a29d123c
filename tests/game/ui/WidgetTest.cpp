/*
 * Builds single widgets on an empty canvas and checks what they show and report after taps, value
 * changes and bad arguments. Values such as coins and levels are bound through Init, and the
 * widget then follows their changes without further calls. Texts are compared right after a
 * change, while fills and taps need harness time to take effect. A null argument must raise
 * PreconditionError at the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataValue.h"
#include "game/services/Precondition.h"
#include "game/scenes/UiKit.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/ButtonToggleUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/ImageBar.h"
#include "game/ui/InputTextUI.h"
#include "game/ui/LevelProgressUI.h"
#include "game/ui/ProgressBarTextUI.h"
#include "tests/game/ui/ScreenCentre.h"

using namespace hush;

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas = Canvas::Create({.name = "UI"}); }
  RectTransform* root() { return canvas->rectTransform(); }
  TestHarness h;
  Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, ClickRunsTheCallbackBeforeTheClickSoundAndEveryInitAdds) {
  // The null output plays nothing but can name the clip a voice is sounding. It is put in place
  // before the audio manager is created.
  NullAudioOutput& out = Audio::UseNullOutput();
  AudioTable table;
  // The clip is 2205 samples at 22050 Hz, or 0.1 s of silence, long enough to be sounding still
  // when the second callback runs in the same tap.
  table.soundTracksSerializers.push_back(
      {"Click", {{AudioClip::FromSamples("click", 22050, 1, std::vector<int16_t>(2205, 0))}}});
  AudioManager* audio = AudioManager::Create(std::move(table));
  h.Step();
  auto* button = UiKit::Button("Go", root(), {}, SceneKit::Palette::Green, "GO");
  std::vector<std::string> heard;
  // Gives the name of the clip on the sound speaker's voice, or nothing when it is quiet, so each
  // callback records what was playing as it ran.
  auto sounding = [&] { return out.Sounding(audio->soundSpeaker->voice()); };
  button->Init([&] { heard.push_back("first:" + sounding()); });
  // Each Init adds its callback followed by a click, so one tap runs first, click, second, click.
  button->Init([&] { heard.push_back("second:" + sounding()); });
  h.Tap(kScreenCentre);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], "first:") << "no click before the callback";
  EXPECT_EQ(heard[1], "second:click") << "the first Init's click played between the two";
  EXPECT_THROW(button->Init(nullptr), PreconditionError);
}

TEST_F(WidgetTest, DisabledButtonIgnoresTapsAndPressedButtonDarkens) {
  auto* button = UiKit::Button("Go", root(), {}, SceneKit::Palette::Green, "GO");
  int clicks = 0;
  button->Init([&] { ++clicks; });
  h.PointerDown(kScreenCentre);
  h.Step();
  auto* face = button->Rect()->transform().Find("Face")->gameObject()->GetComponent<UiImage>();
  // The pointer is still down here, so this is the held tint. The release below completes the
  // first click, and the tap on the disabled button must not add a second.
  EXPECT_LT(face->controlTint().r, 0.9f) << "a pressed state the player sees";
  h.PointerUp(kScreenCentre);
  h.Step();
  button->Interactable(false);
  h.Tap(kScreenCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ToggleShowsItsStateAndReportsEachFlip) {
  auto* toggle = UiKit::Toggle("Music", root(), {.size = {700, 110}}, "MUSIC");
  std::vector<bool> told;
  toggle->Init([&](bool on) { told.push_back(on); }, true);
  EXPECT_TRUE(toggle->On());
  EXPECT_TRUE(toggle->onObj->activeSelf());
  EXPECT_FALSE(toggle->ofObj->activeSelf());
  EXPECT_TRUE(told.empty()) << "Init does not call back";
  // The switch sits 240 pixels right of the centre of the 700-wide toggle, so the tap is aimed
  // there and not at the label.
  glm::vec2 knob = kScreenCentre + glm::vec2(240, 0);
  h.Tap(knob);
  h.Tap(knob);
  // Starting from on, the two taps report off and then on: the callback gets the state after the
  // flip.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  EXPECT_TRUE(toggle->onObj->activeSelf());
}

TEST_F(WidgetTest, CurrencyFollowsItsValueUntilTheCounterGoes) {
  DataValue coins{"coin"};
  coins.SetData(1250);
  auto* counter = UiKit::Currency("Coins", root(), {.size = {320, 100}}, SceneKit::Palette::Gold, "C");
  counter->Init(&coins);
  EXPECT_EQ(counter->_text->text(), "1250");
  coins.SpendValue(50);
  EXPECT_EQ(counter->_text->text(), "1200");
  // Sets the text directly, past the bound value, and shows that a negative number keeps its sign.
  counter->SetCurrencyText(-7);
  EXPECT_EQ(counter->_text->text(), "-7");
  // The value outlives the counter, so the counter has to drop its subscription when it is
  // destroyed. The step lets the destruction happen before the value changes again.
  Destroy(counter->gameObject());
  h.Step();
  coins.AddValue(1);  // a counter that went with its scene is not called
  EXPECT_THROW(UiKit::Currency("X", root(), {}, SceneKit::Palette::Gold, "C")->Init(nullptr), PreconditionError);
}

TEST_F(WidgetTest, ProgressBarJumpsARunningFillToItsEndBeforeTheNextOne) {
  auto* bar = UiKit::ProgressBarText("Bar", root(), {.size = {600, 50}}, SceneKit::Palette::Gold);
  UiImage* fill = bar->_transparentImageFill;
  bar->SetProgression(0.3f);
  h.Step();
  EXPECT_GT(fill->fillAmount(), 0.0f);
  // One frame in, the fill is on its way to 0.3, which gives the next call a running animation to
  // interrupt.
  EXPECT_LT(fill->fillAmount(), 0.3f);
  bar->SetProgression(0.5f);
  // No time has passed since the call, so SetProgression itself put the old fill at its target.
  // The new one then runs from 0.3 to 0.5 within 0.1 s.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
  h.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  bar->SetProgression(0.9f);
  h.Step();
  bar->SetProgression(0.0f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f) << "zero is at once, even during a fill";
  h.StepSeconds(0.2f);
  // Had the fill towards 0.9 only been overwritten and not stopped, it would have moved the bar
  // again during these 0.2 s.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f) << "the stopped fill does not come back";
  bar->SetDisplay("40/150");
  EXPECT_EQ(bar->_displayText->text(), "40/150");
  // The cast passes the null as a C string, which must be refused before any text is made from it.
  EXPECT_THROW(bar->SetDisplay(static_cast<const char*>(nullptr)), PreconditionError);
}

TEST_F(WidgetTest, ImageBarGrowsWithItsFill) {
  struct Case {
    float fill, width;
  };
  auto* bar = RectTransform::Create("Bar", root())->gameObject()->AddComponent<ImageBar>();
  bar->minSize = 20;
  bar->maxSize = 220;
  // The width is 20 plus 200 times the fill, so 0.5 gives 120. A fill of 1.7 is held at 1 and
  // gives 220.
  for (Case c : {Case{0.0f, 20}, Case{0.5f, 120}, Case{1.0f, 220}, Case{1.7f, 220}}) {
    bar->SetFillAmount(c.fill);
    h.Step();
    EXPECT_FLOAT_EQ(bar->rectTransform()->size().x, c.width) << "fill " << c.fill;
  }
}

TEST_F(WidgetTest, LevelProgressNamesThisAndTheNextLevel) {
  DataLevelValue level{"level"};
  auto* widget = UiKit::Group("Level", root(), {})->gameObject()->AddComponent<LevelProgressUI>();
  widget->_currentLevelText = UiKit::Display("Now", root(), {}, "", 40, SceneKit::Palette::Ink);
  widget->_nextLevelText = UiKit::Display("Next", root(), {}, "", 40, SceneKit::Palette::Ink);
  widget->_progressBar = UiKit::ProgressBarText("Bar", root(), {}, SceneKit::Palette::Gold);
  // The texts and the bar must be attached first, because Init fills them in at once.
  widget->Init(&level);
  EXPECT_EQ(widget->_currentLevelText->_displayText->text(), "LEVEL 1");
  EXPECT_EQ(widget->_nextLevelText->_displayText->text(), "LEVEL 2");
  // Both names come from the one value, so a level up moves the pair along without another Init.
  level.LevelUp();
  EXPECT_EQ(widget->_currentLevelText->_displayText->text(), "LEVEL 2");
  level.SetProgression(0.4f);
  // The bar animates to its new share, so it is read only after 0.2 s.
  h.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(widget->_progressBar->_transparentImageFill->fillAmount(), 0.4f);
}

TEST_F(WidgetTest, TextSettersCheckForMissingStrings) {
  auto* button = UiKit::TextButton("Collect", root(), {}, SceneKit::Palette::Green, "Collect 10");
  // The new text replaces the one given at creation.
  button->SetDisplay("+30");
  EXPECT_EQ(button->_displayText->text(), "+30");
  EXPECT_THROW(button->SetDisplay(static_cast<const char*>(nullptr)), PreconditionError);
  auto* input = GameObject::Create("Name")->AddComponent<InputTextUI>();
  EXPECT_THROW(input->Init(nullptr), PreconditionError);
}

}  // namespace
