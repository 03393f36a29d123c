/*
 * Follows a door through opening, closing and its quick open-and-shut cycle, comparing where the
 * panel is, whether the collider blocks and which sounds were played. The rule behind the tests is
 * that the collider lets go as soon as opening starts and blocks again only when closing has
 * finished; the last test holds the navigation grid to the same rule. Each test runs at 30, 60 and
 * 144 steps per second, so the check times lie a little before and after each expected change
 * instead of exactly on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestHarness.h"
#include "game/gameplay/GameLayers.h"
#include "game/props/Door.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"
#include "game/services/AudioManager.h"
#include "tests/game/props/SilentTracks.h"

using namespace hush;

namespace {

// A level's door as the level loader places it: the shipped template at the origin, with the
// audio service knowing the door sounds.
class DoorTest : public ::testing::TestWithParam<float> {
 protected:
  // The test parameter is a frame rate, and its inverse is the harness step: 30 gives steps of
  // about 0.033 s.
  DoorTest() : h({.fixedDelta = 1.0f / GetParam()}) {
    AudioTable table;
    table.soundTracksSerializers = {SilentTrackRow("DoorOpen"), SilentTrackRow("DoorClose")};
    AudioManager::Create(std::move(table));
    // Registrations are static, so leftovers are cleared before the props are registered, and the
    // destructor clears them again for the next test.
    Templates::ClearRegistrations();
    GameTemplates::RegisterProps();
  }
  ~DoorTest() override { Templates::ClearRegistrations(); }

  // The flags are set between Instantiate and the first step, so the door starts with them as with
  // values from the level. The sound history is cleared last, so Heard lists only what was played
  // after placing.
  Door* Place(bool opened = false, bool vertical = false) {
    GameObject* go = Instantiate(TemplateNames::kDoor);
    Door* d = go->GetComponent<Door>();
    d->opened = opened;
    d->isVertical = vertical;
    h.Step();
    out->ClearHistory();
    return d;
  }
  glm::vec3 Panel(Door* d) const { return d->door->transform().position(); }
  glm::vec3 At(const Ref<GameObject>& point) const { return point->transform().position(); }
  std::vector<std::string> Heard() const {
    std::vector<std::string> names;
    for (const PlayRecord& r : out->History()) names.push_back(r.clip);
    return names;
  }
  bool Blocks(Door* d) const { return d->myBox->enabled(); }

  TestHarness h;
  // Declared after h, so the null output is put in place once the harness exists, and both are
  // ready when the constructor body creates the AudioManager.
  NullAudioOutput* out = &Audio::UseNullOutput();
};

using Sounds = std::vector<std::string>;

TEST_P(DoorTest, OpensOverHalfASecondWithItsColliderOffFromTheFirstMoment) {
  Door* d = Place();
  ASSERT_TRUE(Blocks(d));
  d->Open();
  EXPECT_FALSE(Blocks(d));
  EXPECT_TRUE(d->_onUpdate);
  EXPECT_EQ(Heard(), Sounds{"DoorOpen"});
  // The checks at 0.45 s and 0.55 s bracket the half second of travel. The opened flag changes on
  // arrival, unlike the collider, which changes at the start.
  h.StepSeconds(0.45f);
  EXPECT_FALSE(d->opened);
  h.StepSeconds(0.1f);
  EXPECT_TRUE(d->opened);
  EXPECT_FALSE(d->_onUpdate);
  EXPECT_FALSE(Blocks(d));
  EXPECT_LT(glm::distance(Panel(d), At(d->point2)), 1e-4f);
}

TEST_P(DoorTest, RequestsWhileMovingOrAlreadyThereChangeNothing) {
  Door* d = Place();
  d->Close();  // already shut
  EXPECT_TRUE(Heard().empty());
  d->Open();
  // One step puts the panel between its two points, so a request that made it jump or restart
  // would show in its position.
  h.Step();
  glm::vec3 midway = Panel(d);
  d->Open();
  d->Close();
  d->OpenQuick();
  EXPECT_EQ(Heard(), Sounds{"DoorOpen"});
  EXPECT_EQ(Panel(d), midway);
  h.StepSeconds(0.6f);
  ASSERT_TRUE(d->opened);
  d->Open();
  d->OpenQuick();
  // Waits a full second, so that a closing cycle wrongly begun by OpenQuick on an open door would
  // have time to show.
  h.StepSeconds(1.0f);
  EXPECT_EQ(Heard(), Sounds{"DoorOpen"});
  EXPECT_TRUE(d->opened);
  EXPECT_LT(glm::distance(Panel(d), At(d->point2)), 1e-4f);
}

TEST_P(DoorTest, ClosingBlocksOnlyOnceFullyShut) {
  Door* d = Place(true);
  d->Close();
  EXPECT_EQ(Heard(), Sounds{"DoorClose"});
  // Closing is faster than opening: not finished at 0.35 s, done by 0.45 s. Until then the door
  // still counts as opened and lets the player through.
  h.StepSeconds(0.35f);
  EXPECT_FALSE(Blocks(d));
  EXPECT_TRUE(d->opened);
  h.StepSeconds(0.1f);
  EXPECT_FALSE(d->opened);
  EXPECT_FALSE(d->_onUpdate);
  EXPECT_TRUE(Blocks(d));
  EXPECT_LT(glm::distance(Panel(d), At(d->point1)), 1e-4f);
}

TEST_P(DoorTest, SetOpenInTheLevelStartsOpenAndSilent) {
  Door* d = Place(true);
  EXPECT_TRUE(Heard().empty());
  EXPECT_FALSE(Blocks(d));
  EXPECT_LT(glm::distance(Panel(d), At(d->point2)), 1e-4f);
}

TEST_P(DoorTest, QuickOpeningTurnsBackAtOnceAndShutsASecondLater) {
  Door* d = Place();
  d->OpenQuick();
  h.StepSeconds(0.45f);
  EXPECT_EQ(Heard(), Sounds{"DoorOpen"});
  h.StepSeconds(0.1f);
  // Fully open: the closing sound starts with the hold.
  EXPECT_TRUE(d->opened);
  EXPECT_EQ(Heard(), (Sounds{"DoorOpen", "DoorClose"}));
  glm::vec3 open = Panel(d);
  h.StepSeconds(0.9f);
  EXPECT_EQ(Panel(d), open);
  d->Close();  // the player cannot cut the cycle short
  d->Open();
  EXPECT_EQ(Heard().size(), 2u);
  h.StepSeconds(0.2f);
  EXPECT_NE(Panel(d), open);
  EXPECT_TRUE(d->_onUpdate);
  EXPECT_FALSE(Blocks(d));
  h.StepSeconds(0.35f);
  EXPECT_FALSE(d->opened);
  EXPECT_FALSE(d->_onUpdate);
  EXPECT_TRUE(Blocks(d));
  EXPECT_LT(glm::distance(Panel(d), At(d->point1)), 1e-4f);
}

TEST_P(DoorTest, AVerticalDoorOpensTowardsItsFirstPoint) {
  Door* d = Place(false, true);
  // The two points swap roles for a vertical door. The panel is put at point2 by hand, so that
  // Open has the whole way to point1 to go.
  d->door->transform().SetPosition(At(d->point2));  // a vertical door is shut at point2
  d->Open();
  h.StepSeconds(0.6f);
  EXPECT_LT(glm::distance(Panel(d), At(d->point1)), 1e-4f);
  d->Close();
  h.StepSeconds(0.5f);
  EXPECT_LT(glm::distance(Panel(d), At(d->point2)), 1e-4f);
}

TEST_P(DoorTest, MovesSilentlyWithoutASpeakerOrAKnownSound) {
  Door* d = Place();
  Destroy(d->audioSource.Get());
  // The step lets the removal of the speaker take effect before the door is asked to play.
  h.Step();
  d->Open();
  h.StepSeconds(0.6f);
  EXPECT_TRUE(d->opened);
  // The second door keeps its speaker but asks for a sound the service no longer lists. It must
  // still finish closing.
  AudioManager::listSound.erase("DoorClose");
  Door* other = Place(true);
  other->Close();
  h.StepSeconds(0.5f);
  EXPECT_FALSE(other->opened);
  EXPECT_TRUE(Heard().empty());
}

TEST_P(DoorTest, GoingMidwayEndsQuietly) {
  Door* d = Place();
  d->OpenQuick();
  // At 0.7 s the quick cycle is in its hold with the closing still to come. The two seconds after
  // the door is destroyed cover the time in which that closing would have run.
  h.StepSeconds(0.7f);
  Destroy(d->gameObject());
  h.StepSeconds(2.0f);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

// The path-finding grid agrees with the collider: a shut door's cells are blocked, an opening
// door's cells free at once, a closing door's cells blocked again only once it is shut.
TEST_P(DoorTest, TheNavGridFollowsTheCollider) {
  auto* grid = GameObject::Create("Grid")->AddComponent<GridGraph>();
  grid->width = grid->depth = 16;
  grid->obstacleLayerMask = GameLayers::kGridObstacleMask;
  // On a row of cells, as a wall of the level's tiles puts it.
  Door* d = Place();
  d->transform().localPosition = {0.0f, 0.25f, 0.0f};
  // The door is moved before the scan, because the grid marks cells from the colliders where they
  // stand and only for layers in its obstacle mask.
  grid->Scan();
  h.Step();
  auto walkable = [&](glm::vec3 p) { return grid->GetNode(p)->walkable; };
  // The points step across the doorway by half a unit in x, from -0.75 to 0.75. Their small
  // differences in y keep the lookup from depending on one exact height.
  const glm::vec3 doorway[] = {{-0.75f, 0.25f, 0}, {-0.25f, 0.3f, 0}, {0.25f, 0.2f, 0}, {0.75f, 0.25f, 0}};
  for (glm::vec3 p : doorway) EXPECT_FALSE(walkable(p)) << p.x;
  EXPECT_TRUE(walkable({0.25f, 1.25f, 0}));  // in front of the door
  EXPECT_TRUE(walkable({1.75f, 0.25f, 0}));  // beside it: no wall in this test
  d->Open();
  // No step lies between Open and this check, so the cells must be freed within the call itself.
  for (glm::vec3 p : doorway) EXPECT_TRUE(walkable(p)) << p.x;
  EXPECT_TRUE(walkable({0.25f, 0.75f, 0}));
  h.StepSeconds(0.6f);
  d->Close();
  // At 0.3 s the door is still closing and its cells stay free; at 0.5 s it is shut and they are
  // blocked.
  h.StepSeconds(0.3f);
  EXPECT_TRUE(walkable({0.25f, 0.25f, 0}));
  h.StepSeconds(0.2f);
  for (glm::vec3 p : doorway) EXPECT_FALSE(walkable(p)) << p.x;
}

// The cast to int is needed for the name: to_string on the float would give 30.000000, and the dot
// is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(FrameRates, DoorTest, ::testing::Values(30.0f, 60.0f, 144.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)) + "fps"; });

}  // namespace
