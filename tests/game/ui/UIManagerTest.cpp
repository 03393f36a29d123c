/*
 * Checks how UIManager registers, opens and closes its windows, on a canvas built in code. The
 * fixture wires the manager's fields, builds the panels and calls Init last, so each test starts
 * with the menu as the one open window. Tests drive the manager's calls, then read panel state
 * directly. The harness clock moves only when a test steps it, which lets the menu's timed close
 * be caught halfway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/UiKit.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {

class UIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = Canvas::Create({.name = "UICanvas"});
    RectTransform* root = canvas->rectTransform();
    ui = canvas->gameObject()->AddComponent<UIManager>();
    menu = SceneKit::Fill("Menu", root)->gameObject()->AddComponent<UIMain>();
    menu->_currencyRect = UiKit::Group("Currency", menu->transform().gameObject()->GetComponent<RectTransform>(), {});
    ui->_tutoWindow = menu;
    ui->_popupSettingUI = UiKit::Panel<PanelPopupSettingUI>("Settings", root, {});
    ui->_panelWin = UiKit::Panel<PanelUI>("Win", root, {});
    ui->_panelBuyCurrency = UiKit::Panel<PanelUI>("Shop", root, {});
    wheel = UiKit::Panel<PanelUI>("Wheel", root, {});
    ui->_panelTask = SceneKit::Fill("Tasks", root);
    // The gap in the ids matters: 7 is free to stand for an unregistered mission, and tasks[0],
    // tasks[1] and tasks.back() hold missions 1, 2 and 5.
    for (int id : {1, 2, 5}) {
      auto* task = UiKit::Panel<PanelTaskUI>("Task" + std::to_string(id), ui->_panelTask, {});
      task->missionId = id;
      tasks.push_back(task);
    }
    tasks.back()->gameObject()->SetActive(false);  // registered although inactive
    // Must stay after the panels are built and the fields set, because Init registers what it
    // finds then.
    ui->Init();
  }
  // Gives the first open task in creation order, or null when none is open, so a test has to close
  // the earlier task before it asks for the next.
  PanelTaskUI* OpenTask() {
    for (auto* t : tasks) {
      if (t->isOpen()) return t;
    }
    return nullptr;
  }

  TestHarness h;
  Canvas* canvas = nullptr;
  UIManager* ui = nullptr;
  UIMain* menu = nullptr;
  PanelUI* wheel = nullptr;
  std::vector<PanelTaskUI*> tasks;
};

TEST_F(UIManagerTest, InitRegistersEveryPanelAndTheTaskPanelsAndOpensTheMenu) {
  // Settings, win, shop and wheel make four, and the three tasks bring it to seven; the menu is a
  // window but not counted here.
  EXPECT_EQ(ui->allPanels().size(), 7u);
  EXPECT_EQ(ui->_allTaskPanel.size(), 3u);
  EXPECT_TRUE(tasks.back()->gameObject()->activeSelf()) << "Init activates every panel";
  EXPECT_EQ(ui->UICanvas(), canvas);
  EXPECT_TRUE(ui->IsMenuOpen());
  EXPECT_EQ(UIManager::OpenWindowNames(), std::vector<std::string>{"UIMain"});
}

TEST_F(UIManagerTest, LevelStartClosesTheMenuAndEveryPanelButABusyOne) {
  wheel->Open();
  ui->_popupSettingUI->Open(true);
  ui->OpenMissionTask(5, false, nullptr);
  // This flag marks the panel as busy: GameStarted passes over it, and once it is cleared
  // CloseAllPanel closes the wheel too.
  wheel->_onUpdate = true;
  ui->GameStarted();
  EXPECT_TRUE(wheel->isOpen()) << "a spinning wheel stays";
  EXPECT_FALSE(ui->_popupSettingUI->isOpen());
  EXPECT_FALSE(tasks.back()->isOpen());
  // The menu's close takes time, unlike that of the panels above, so right after GameStarted it is
  // still on its way.
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Closing);
  wheel->_onUpdate = false;
  ui->CloseAllPanel();
  EXPECT_FALSE(wheel->isOpen());
}

TEST_F(UIManagerTest, EndOfLevelWindowsCloseEveryPanelButTheShopOpensOverThem) {
  ui->OpenSetting(false);
  ui->OpenShop();
  EXPECT_TRUE(ui->_popupSettingUI->isOpen()) << "the shop leaves other panels open";
  EXPECT_TRUE(ui->_panelBuyCurrency->isOpen());
  ui->OpenWinWindow();
  EXPECT_FALSE(ui->_popupSettingUI->isOpen());
  EXPECT_FALSE(ui->_panelBuyCurrency->isOpen());
  EXPECT_TRUE(ui->_panelWin->isOpen());
  auto names = UIManager::OpenWindowNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "PanelUI"), names.end());
  // Windows that this scene set does not have are skipped.
  ui->OpenLoseWindow();
  // The fixture gives the manager no lose, revive or time-out window. These calls must cope with
  // that, and the win window still ends up closed.
  ui->OpenRevive();
  ui->OpenTimeOut();
  EXPECT_FALSE(ui->_panelWin->isOpen());
}

TEST_F(UIManagerTest, MissionTaskFallsBackToARegisteredPanelWithTheCallback) {
  int done = 0;
  ui->OpenMissionTask(2, false, [&] { ++done; });
  EXPECT_EQ(OpenTask(), tasks[1]);
  tasks[1]->TaskComplete();
  EXPECT_EQ(done, 1);
  ui->CloseAllPanel();
  h.StepSeconds(1.0f);

  // No panel has id 7, so some registered one opens instead. Adding 10 tells the callbacks apart:
  // 1 + 10 = 11 shows that the new one ran once and the old one did not run again.
  ui->OpenMissionTask(7, false, [&] { done += 10; });
  PanelTaskUI* fallback = OpenTask();
  ASSERT_NE(fallback, nullptr);
  fallback->TaskComplete();
  EXPECT_EQ(done, 11);
  ui->CloseAllPanel();

  std::set<int> seen;
  // With an even pick among three panels, the chance that 40 draws miss one is about 3 * (2/3)^40,
  // or 3 in 10 million.
  for (int i = 0; i < 40; ++i) {
    ui->OpenMissionTask(1, true, nullptr);
    seen.insert(OpenTask()->missionId);
    ui->CloseAllPanel();
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 5})) << "with random set the given id is ignored";
}

TEST_F(UIManagerTest, OpenMenuWaitsForARunningCloseToFinish) {
  ui->OpenMenu();
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Opened) << "the menu reports itself opened at once";
  ui->GameStarted();
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Closing);
  h.StepSeconds(0.4f);
  // This request falls inside the close and is dropped, not queued: at 0.4 + 0.45 = 0.85 s the
  // menu is Closed, and it takes a fresh OpenMenu to bring it back.
  ui->OpenMenu();
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Closing);
  h.StepSeconds(0.45f);
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Closed);
  EXPECT_TRUE(UIManager::OpenWindowNames().empty());
  ui->OpenMenu();
  EXPECT_EQ(menu->VisibilityStatus(), WindowStatus::Opened);
}

}  // namespace
