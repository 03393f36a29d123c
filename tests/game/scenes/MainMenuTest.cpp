/*
 * Drives the main menu by simulated taps and checks the mode cards, the settings panel and the
 * menu's own closing. The fixture boots the game through its start scene until the menu is up,
 * then keeps a pointer to the menu window. Tests set the crystal balance, tap a card by its
 * on-screen position and read back labels, balance, stored settings and game state. All of this
 * lives in global state such as Root, Settings and the scene registry, so the fixture resets Root
 * before and after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "engine/ads/Reachability.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/ButtonSelectModeUI.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/ButtonToggleUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/ProgressBarTextUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {

// The game as it starts, up to the main menu over the menu scene, with the first-play
// tutorial already seen so a mode start loads its level.
class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Statics go first, so nothing left by an earlier test leaks in, and the scenes are registered
    // before the load that asks for one by index.
    Root::ResetStatics();
    Reachability::SetForcedOnline(true);
    Settings::SetInt("IsTuto", 1);
    GameScenes::RegisterAll();
    SceneManager::LoadScene(GameScenes::kStart);
    h.Step(2);
    // A fatal failure here leaves SetUp early with menu still null; gtest then skips the test body
    // but still runs TearDown.
    ASSERT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 600));
    h.StepSeconds(1.5f);  // the loading screen fades and the menu has scaled in
    menu = Root::UIManager()->_tutoWindow;
  }
  void TearDown() override {
    Reachability::SetForcedOnline(false);
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
  }
  ButtonSelectModeUI* Card(int i) { return menu->buttonSelectModeUIs.at(i); }
  // Taps the middle of a card's face.
  void TapCard(int i) {
    glm::vec3 world = Card(i)->Rect()->transform().position();
    // World y grows upward while the tap's y counts from the top, hence the flip: on a screen 1000
    // high, a card at y 300 is tapped at y 700.
    h.Tap({world.x, Screen::height - world.y});
  }
  // Returns a reference to the game's own balance, so SetData in a test changes what the cards
  // read.
  DataValue& Crystals() { return *Root::CurrencyCrystal(); }
  // Looks at the whole parent chain, so an object that is active itself still counts as hidden
  // under an inactive parent.
  static bool Shown(const Component* c) { return c->gameObject()->activeInHierarchy(); }
  static std::string TextOf(const DisplayUI* d) { return d->_displayText->text(); }

  TestHarness h;
  UIMain* menu = nullptr;
};

TEST_F(MainMenuTest, TooFewCrystalsShowWhatIsMissingAndATapChangesNothing) {
  Crystals().SetData(4);
  ButtonSelectModeUI* hunt = Card(2);  // Blood Hunt, 10 diamonds
  EXPECT_TRUE(hunt->lockMode->activeSelf());
  EXPECT_FALSE(hunt->dimObj->activeSelf());
  EXPECT_EQ(TextOf(hunt->unlockMsgDiamond), "UNLOCK WITH 10 DIAMONDS");
  EXPECT_TRUE(Shown(hunt->unlockMsgDiamond));
  EXPECT_FALSE(Shown(hunt->spendDiamond));
  EXPECT_EQ(hunt->unlockProgressBarDiamond->_displayText->text(), "4/10");
  // The fill is the share of the price already held: 4 / 10 = 0.4.
  EXPECT_FLOAT_EQ(hunt->unlockProgressBarDiamond->_transparentImageFill->fillAmount(), 0.4f);
  TapCard(2);
  // Gives a start that takes some frames time to show itself before the checks below.
  h.Step(30);
  EXPECT_EQ(Crystals().Value(), 4);
  EXPECT_FALSE(hunt->modeData->isUnlock);
  EXPECT_FALSE(Root::GameManager()->gameStart());
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Opened);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameScenes::kMenu);
}

TEST_F(MainMenuTest, EnoughCrystalsBuyTheModeAndStartIt) {
  menu->Close();
  h.StepSeconds(1.0f);
  Root::GameManager()->GainCurrencyCrystal(10);  // while the menu is closed
  Root::UIManager()->OpenMenu();
  h.StepSeconds(1.0f);
  ButtonSelectModeUI* hunt = Card(2);
  EXPECT_FALSE(Shown(hunt->unlockMsgDiamond)) << "the cards followed the gain while closed";
  EXPECT_TRUE(Shown(hunt->spendDiamond));
  EXPECT_EQ(TextOf(hunt->spendDiamond), "10");
  TapCard(2);
  // No frame is stepped after the tap, so the purchase has to be complete when Tap returns. The
  // zero also relies on an empty starting balance: 0 + 10 - 10.
  EXPECT_EQ(Crystals().Value(), 0);
  // The default of -1 tells a stored zero from a key that was not written.
  EXPECT_EQ(Settings::GetInt("Data_score_value", -1), 0) << "the price is stored at once";
  EXPECT_EQ(Settings::GetInt("ModeBloodHunt", 0), 1);
  EXPECT_FALSE(hunt->lockMode->activeSelf());
  EXPECT_TRUE(Root::GameManager()->gameStart());
  EXPECT_EQ(Root::GameManager()->_modeGame, ModeGameType::BloodHunt);
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Closing);
  EXPECT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kGameplay; }, 300));
}

TEST_F(MainMenuTest, ComingSoonCannotBeChosenWhateverTheCrystals) {
  Crystals().SetData(500);
  ButtonSelectModeUI* soon = Card(4);
  EXPECT_EQ(TextOf(soon->unlockMsgDiamond), "COMING SOON...");
  EXPECT_FALSE(Shown(soon->unlockProgressBarDiamond));
  EXPECT_FALSE(Shown(soon->spendDiamond));
  TapCard(4);
  EXPECT_EQ(Crystals().Value(), 500);
  EXPECT_FALSE(Root::GameManager()->gameStart());
}

TEST_F(MainMenuTest, AnOpenModeStartsWithoutTouchingTheCrystals) {
  // With 7 held, either a charge or a gain would change the balance.
  Crystals().SetData(7);
  ButtonSelectModeUI* birds = Card(0);
  EXPECT_FALSE(birds->lockMode->activeSelf());
  EXPECT_TRUE(birds->dimObj->activeSelf());
  EXPECT_EQ(TextOf(birds->title), "Baby Bird Rescue");
  TapCard(0);
  TapCard(0);  // a second tap during the start is absorbed
  EXPECT_EQ(Crystals().Value(), 7);
  EXPECT_EQ(Root::GameManager()->_modeGame, ModeGameType::BabyBirdRescue);
}

TEST_F(MainMenuTest, SettingsButtonOpensTheMenuFormOfTheSettings) {
  glm::vec3 world = menu->_buttonSetting->_button->transform().position();
  h.Tap({world.x, Screen::height - world.y});
  PanelPopupSettingUI* settings = Root::UIManager()->_popupSettingUI;
  EXPECT_TRUE(settings->isOpen());
  EXPECT_FALSE(settings->_homeButton->gameObject()->activeSelf());

  // The menu form has no bottom row, so its card ends a little under the switches, with the
  // switches inside it; the level form keeps room for its buttons.
  auto bounds = [](RectTransform* rt) {
    // Corner 0 is read as the bottom and corner 1 as the top; y grows upward, so a larger bottom
    // means higher up.
    auto c = rt->GetWorldCorners();
    return std::pair{c[0].y, c[1].y};  // bottom, top
  };
  h.StepSeconds(1.0f);
  auto [cardBottom, cardTop] = bounds(settings->Rect());
  for (RectTransform* row : {settings->_musicButton->Rect(), settings->_vfxButton->Rect(), settings->_languageButton->Rect()}) {
    auto [bottom, top] = bounds(row);
    EXPECT_GT(bottom, cardBottom);
    EXPECT_LT(top, cardTop);
  }
  // The language row is taken as the lowest one. For a card from y 100 to 900, the space under it
  // has to stay below 800 / 4 = 200.
  float emptyBelow = bounds(settings->_languageButton->Rect()).first - cardBottom;
  EXPECT_LT(emptyBelow, (cardTop - cardBottom) / 4) << "half of the card stands empty";

  settings->Close();
  h.StepSeconds(1.0f);
  settings->Open(false);
  h.StepSeconds(1.0f);
  // Measured again because the level form may give the card another height; the old bounds would
  // judge the wrong card.
  std::tie(cardBottom, cardTop) = bounds(settings->Rect());
  for (ButtonUI* button : {settings->_resumeButton, settings->_homeButton}) {
    auto [bottom, top] = bounds(button->Rect());
    EXPECT_GT(bottom, cardBottom);
    // The button's top has to lie under the bottom edge of the effects row, so the two cannot
    // overlap.
    EXPECT_LT(top, bounds(settings->_vfxButton->Rect()).first);
  }
}

TEST_F(MainMenuTest, ReopeningDuringTheCloseCancelsTheLateScaleOut) {
  menu->Close();
  // The moment matters: late enough for the status to be Closed, early enough for the centre's
  // scale to be strictly between 0 and 1.
  h.StepSeconds(0.8f);
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Closed) << "closed when the currency bar has left";
  EXPECT_LT(menu->_continueRect->transform().localScale.x, 1.0f);
  EXPECT_GT(menu->_continueRect->transform().localScale.x, 0.0f) << "the centre still shrinks";
  menu->Open();
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Opened);
  // Long enough for a leftover scale-out to finish; if Open had not cancelled it, the centre could
  // end below full size.
  h.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(menu->_continueRect->transform().localScale.x, 1.0f);
}

}  // namespace
