/*
 * Plays the tutorial's opening on a hand-built level and checks, at moments either side of each
 * switch, that the stick goes away, the second camera shows the key, and both are then put back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/TestHarness.h"
#include "game/actors/TouchPad.h"
#include "game/props/CameraTuto.h"
#include "game/core/LevelContext.h"
#include "game/props/KeyLevel.h"
#include "game/gameplay/TutorialSceneManager.h"

using namespace hush;

namespace {

TEST(TutorialSceneManagerTest, TheIntroductionHidesTheStickShowsTheKeyThenGivesTheStickBack) {
  TestHarness h;
  auto* rig = GameObject::Create("Rig")->AddComponent<CameraTuto>();
  rig->mainCameraVirtual = GameObject::Create("Main")->AddComponent<VirtualCamera>();
  rig->targetCameraVirtual = GameObject::Create("Target")->AddComponent<VirtualCamera>();
  rig->DeactivateTargetCamera();
  GameObject* stick = GameObject::Create("Stick");
  auto* pad = stick->AddComponent<TouchPad>();
  auto* level = GameObject::Create("Level")->AddComponent<LevelScope>();
  level->context.cameras = rig;
  level->context.touchPad = pad;
  auto* key = GameObject::Create("Key")->AddComponent<KeyLevel>();
  // Parented to the level and given no stick, so it has to find the stick through the level's
  // context.
  auto* intro = GameObject::Create("Tutorial", &level->transform())->AddComponent<TutorialSceneManager>();
  intro->keyLevel = key;
  h.Step();
  EXPECT_EQ(intro->joyStick.Get(), pad) << "its level's stick";
  EXPECT_FALSE(stick->activeSelf()) << "no steering while the camera moves";
  // With the first frame, the checks fall at about 0.82, 0.92, 1.62 and 1.72 s. The key camera
  // must therefore come on between the first two and the stick return between the last two.
  h.StepSeconds(0.8f);
  EXPECT_FALSE(rig->targetCameraVirtual->gameObject()->activeSelf());
  h.StepSeconds(0.1f);
  EXPECT_TRUE(rig->targetCameraVirtual->gameObject()->activeSelf());
  EXPECT_EQ(rig->targetCameraVirtual->follow(), &key->transform());
  h.StepSeconds(0.7f);
  EXPECT_FALSE(stick->activeSelf()) << "still hidden just before 1.65 s";
  h.StepSeconds(0.1f);
  EXPECT_TRUE(stick->activeSelf());
  EXPECT_FALSE(rig->targetCameraVirtual->gameObject()->activeSelf());
}

}  // namespace
