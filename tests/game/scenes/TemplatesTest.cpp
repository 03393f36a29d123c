#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/BossGrundleWexley.h"
#include "game/actors/BossKrankAI.h"
#include "game/actors/BossQuillara.h"
#include "game/actors/BossTweezleBird.h"
#include "game/actors/DoctorBoss.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/props/EndLevelPoint.h"
#include "game/gameplay/GameLayers.h"
#include "game/props/GameTags.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/Holepipe.h"
#include "game/props/Machine.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace {

// Searches the children as well, so the component may sit below the template's root object. Each
// Has<T> is a plain function that fits the has field of a Case.
template <class T>
bool Has(GameObject* go) {
  return go->GetComponentInChildren<T>(true) != nullptr;
}

// Every template the game controller and the level loader ask for by name exists, carries the
// component its callers look for, and the tags and layers contacts are recognised by.
TEST(GameTemplatesTest, EveryNamedTemplateBuildsWithItsComponentTagAndLayer) {
  TestHarness h;
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  // A null tag or a negative layer means that the property is not checked. The captain, for
  // example, is checked for its tag but not for a layer, and the destination marker only for being
  // built.
  struct Case {
    const char* name;
    std::function<bool(GameObject*)> has;
    const char* tag;
    int layer;
  };
  const Case cases[] = {
      {TemplateNames::kPlayer, Has<Player0>, GameTags::kPlayer, GameLayers::kCharacter},
      {TemplateNames::kCompanion, Has<PlayerAI>, nullptr, GameLayers::kCharacter},
      {TemplateNames::kBossTweezleBird, Has<BossTweezleBird>, nullptr, GameLayers::kMonster},
      {TemplateNames::kBossGrundleWexley, Has<BossGrundleWexley>, nullptr, GameLayers::kMonster},
      {TemplateNames::kBossQuillara, Has<BossQuillara>, nullptr, GameLayers::kMonster},
      {TemplateNames::kBossKrankAI, Has<BossKrankAI>, nullptr, GameLayers::kMonster},
      {TemplateNames::kDummyBoss, Has<DummyBoss>, nullptr, GameLayers::kDummy},
      {TemplateNames::kDoctorBoss, Has<DoctorBoss>, nullptr, -1},
      {TemplateNames::kCaptainWoggle, Has<BossCaptainWoggle>, GameTags::kCaptainWoggle, -1},
      {TemplateNames::kKeyLevel, Has<KeyLevel>, GameTags::kItemPullDrag, -1},
      {TemplateNames::kStartPoint, Has<StartLevelPoint>, nullptr, -1},
      {TemplateNames::kMissionPoint, Has<MissionInLevel>, GameTags::kMission, -1},
      {TemplateNames::kEndPoint, Has<EndLevelPoint>, nullptr, -1},
      {TemplateNames::kDoor, Has<Door>, nullptr, -1},
      {TemplateNames::kCabinet, Has<Cabinet>, GameTags::kCabinet, -1},
      {TemplateNames::kHolepipe, Has<Holepipe>, GameTags::kHolepipe, -1},
      {TemplateNames::kMachine, Has<Machine>, nullptr, -1},
      {TemplateNames::kDestinationMarker, [](GameObject*) { return true; }, nullptr, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Instantiate(c.name);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(c.has(go));
    if (c.tag) {
      EXPECT_EQ(go->tag, c.tag);
    }
    if (c.layer >= 0) {
      EXPECT_EQ(go->layer, c.layer);
    }
  }
  // Counted over the whole loop, so a template that builds correctly but logs an error still fails
  // the test.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  Templates::ClearRegistrations();
}


// Tints every body part of a template's object, so its items can be told apart in the frame.
void Tint(GameObject* go, Color color) {
  for (AnimatedSkeleton* body : go->GetComponentsInChildren<AnimatedSkeleton>(true)) body->color = color;
}

// Whether, in the last drawn frame, every item tinted front comes after every item tinted back
// (both must have drawn something).
bool DrawsInFront(bool (*front)(const Color&), bool (*back)(const Color&)) {
  // An index of -1 means that no such item was seen. Items blue, blue, red give lastBack 1 and
  // firstFront 2, so red is in front; red, blue give 1 and 0, so it is not. If either colour is
  // missing the result is false.
  int lastBack = -1, firstFront = -1, i = 0;
  for (const DrawItem& item : RenderSystem::Get().lastFrame().items()) {
    if (back(item.color)) lastBack = i;
    if (front(item.color) && firstFront < 0) firstFront = i;
    ++i;
  }
  return lastBack >= 0 && firstFront > lastBack;
}

// Tests channels instead of an exact colour, so a darkened tint still counts, while an untinted
// white item matches neither this nor IsBlue.
bool IsRed(const Color& c) { return c.r > 0.0f && c.b == 0.0f; }
bool IsBlue(const Color& c) { return c.b > 0.0f && c.r == 0.0f; }

// Among companions in the same clothes the player is the one on the ring: the ring is under the
// player's feet, drawn on the floor under every body, and no companion has one.
TEST(GameTemplatesTest, OnlyThePlayerStandsOnARing) {
  TestHarness h;
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  auto rings = [](GameObject* go) {
    std::vector<SpriteRenderer*> found;
    for (SpriteRenderer* r : go->GetComponentsInChildren<SpriteRenderer>(true)) {
      if (r->gameObject()->name == "PlayerRing") found.push_back(r);
    }
    return found;
  };
  GameObject* player = Instantiate(TemplateNames::kPlayer);
  GameObject* companion = Instantiate(TemplateNames::kCompanion);
  std::vector<SpriteRenderer*> ring = rings(player);
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_TRUE(ring[0]->sprite.valid()) << "its picture was found";
  EXPECT_LT(ring[0]->sortingOrder, player->GetComponent<AnimatedSkeleton>()->sortingOrder);
  EXPECT_TRUE(rings(companion).empty());
  Templates::ClearRegistrations();
}

// Two bodies overlapping, one a little lower on the screen: the lower one draws in front,
// whichever template was made first, for every kind of body that walks among the others.
TEST(GameTemplatesTest, OverlappingBodiesDrawTheLowerOneInFrontWhicheverWasMadeFirst) {
  // The screen has the same size as the software device created below.
  TestHarness h{{.screenWidth = 320, .screenHeight = 240}};
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateSoftware(320, 240);
  // RenderSystem is handed a raw pointer while the unique_ptr keeps ownership, so the device is
  // detached again before the end of the test destroys it.
  RenderSystem::Get().SetDevice(device.get());
  SceneKit::WorldCamera(Color{0, 0, 0, 1});
  const std::pair<const char*, const char*> pairs[] = {
      {TemplateNames::kPlayer, TemplateNames::kCompanion},
      {TemplateNames::kCompanion, TemplateNames::kBossKrankAI},
      {TemplateNames::kBossTweezleBird, TemplateNames::kDummyBoss},
      {TemplateNames::kDoctorBoss, TemplateNames::kCaptainWoggle},
      {TemplateNames::kKeyLevel, TemplateNames::kBossQuillara},  // a character would pick the bird up
  };
  for (const auto& [first, second] : pairs) {
    // The first template is always created first and only the heights are swapped. An order that
    // followed creation would pass one of the two rounds and fail the other.
    for (bool firstLower : {true, false}) {
      SCOPED_TRACE(std::string(first) + " then " + second + (firstLower ? ", first lower" : ", second lower"));
      GameObject* a = Instantiate(first);
      GameObject* b = Instantiate(second);
      ASSERT_TRUE(a && b);
      // Both stand at x = 0, 0.6 apart in height, and the smaller y is lower on the screen. With
      // firstLower, a is red at -0.3 and b is blue at 0.3, so red must come after blue.
      a->transform().localPosition = {0.0f, firstLower ? -0.3f : 0.3f, 0.0f};
      b->transform().localPosition = {0.0f, firstLower ? 0.3f : -0.3f, 0.0f};
      Tint(a, Color{1, 0, 0, 1});
      Tint(b, Color{0, 0, 1, 1});
      // Draws the frame whose items DrawsInFront reads, so it has to follow the placing and the
      // tinting.
      h.Step();
      EXPECT_TRUE(firstLower ? DrawsInFront(IsRed, IsBlue) : DrawsInFront(IsBlue, IsRed));
      Destroy(a);
      Destroy(b);
      // Gives the destroyed pair a frame to disappear. Bodies left over would carry the same red
      // and blue as the next pair and confuse its order check.
      h.Step();
    }
  }
  RenderSystem::Get().SetDevice(nullptr);
  Templates::ClearRegistrations();
}

}  // namespace
