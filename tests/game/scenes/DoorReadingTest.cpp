// Doors on a real level, as a player meets them: a shut door is drawn as a solid bar across its
// doorway and an open one faint in the wall beside it, and walking into a shut door always brings
// up the use button that opens it, wherever the player came from.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/gameplay/GameController.h"
#include "game/actors/LevelController.h"
#include "game/props/Door.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/ButtonUI.h"
#include "tests/game/economy/EconomyGame.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

class DoorReadingTest : public EconomyGame {
 protected:
  GameController* gc() { return Session::Find<GameController>(); }
  Player0* player() { return gc()->player.Get(); }
  static float PanelAlpha(const Door* door) { return door->door->GetComponent<SpriteRenderer>()->color.a; }
  // A Baby Bird Rescue level stepped at the given frame rate, its loading screen gone.
  void StartLevelAt(float fps) {
    MakeHarness({.fixedDelta = 1.0f / fps}, AdFill::Never);
    StartGame();
    Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
    ASSERT_TRUE(h->StepUntil([&] { return gc() && player() && !UIManager::LoadingScreenUp(); }, 900));
  }
};

TEST_F(DoorReadingTest, AShutDoorReadsShutAndWalkingIntoItOffersItsButton) {
  for (float fps : {60.0f, 25.0f}) {
    SCOPED_TRACE(fps);
    ASSERT_NO_FATAL_FAILURE(StartLevelAt(fps));
    Door* shut = nullptr;
    Door* open = nullptr;
    for (Door* d : gc()->levelController->gameObject()->GetComponentsInChildren<Door>()) {
      (d->opened ? open : shut) = d;
    }
    ASSERT_TRUE(shut && open) << "the layouts have both";
    EXPECT_FLOAT_EQ(PanelAlpha(shut), 1.0f);
    EXPECT_LT(PanelAlpha(open), 0.5f);

    // In front of the shut door, pushing away from it: nothing; into it: its button.
    GamePlayMenu* hud = gc()->gamePlayMenu.Get();
    glm::vec2 across = glm::vec2(-shut->transform().right().y, shut->transform().right().x);
    player()->transform().SetPosition(shut->transform().position() - glm::vec3(across, 0.0f));
    h->Step(2);
    hud->CloseButtonAction();  // as a hiding place's area left on the way would
    player()->OfferShutDoorAhead(-across);
    EXPECT_FALSE(hud->_useButton->gameObject()->activeSelf());
    player()->OfferShutDoorAhead(across);
    ASSERT_TRUE(hud->_useButton->gameObject()->activeSelf());
    EXPECT_EQ(hud->_useIcon->sprite.name, "icon_use_door");
    hud->Action();
    ASSERT_TRUE(h->StepUntil([&] { return shut->opened; }, static_cast<int>(2 * fps)));
    EXPECT_LT(PanelAlpha(shut), 0.5f) << "open now, and it shows";
    TearDown();
  }
}

// A companion (or a monster) that walks into a shut door opens it only to pass: open for the hold,
// it reads open like any other, and shut again it reads shut.
TEST_F(DoorReadingTest, ADoorOpenedToPassReadsOpenWhileItIsOpen) {
  for (float fps : {60.0f, 25.0f}) {
    SCOPED_TRACE(fps);
    ASSERT_NO_FATAL_FAILURE(StartLevelAt(fps));
    Door* shut = nullptr;
    for (Door* d : gc()->levelController->gameObject()->GetComponentsInChildren<Door>()) {
      if (!d->opened) shut = d;
    }
    ASSERT_TRUE(shut);
    shut->OpenQuick();
    ASSERT_TRUE(h->StepUntil([&] { return shut->opened; }, static_cast<int>(2 * fps)));
    EXPECT_LT(PanelAlpha(shut), 0.5f);
    h->Step(static_cast<int>(0.5f * fps));
    ASSERT_TRUE(shut->opened) << "still held open";
    EXPECT_LT(PanelAlpha(shut), 0.5f);
    ASSERT_TRUE(h->StepUntil([&] { return !shut->opened; }, static_cast<int>(3 * fps)));
    EXPECT_FLOAT_EQ(PanelAlpha(shut), 1.0f);
    TearDown();
  }
}

}  // namespace
