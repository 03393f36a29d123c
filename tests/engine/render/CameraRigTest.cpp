#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

struct Rig {
  Camera* camera;
  CameraBrain* brain;
  VirtualCamera* main;
  VirtualCamera* target;
  GameObject* player;
  GameObject* key;
};

Rig MakeRig() {
  Rig r{};
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  r.camera = cam->AddComponent<Camera>();
  r.brain = cam->AddComponent<CameraBrain>();
  r.brain->blendSeconds = 0.5f;
  r.player = GameObject::Create("Player");
  r.player->transform().localPosition = {1.0f, 2.0f, 0.0f};
  r.key = GameObject::Create("Key");
  r.key->transform().localPosition = {10.0f, -4.0f, 0.0f};
  r.main = GameObject::Create("Main VCam")->AddComponent<VirtualCamera>();
  r.main->SetFollow(&r.player->transform());
  r.target = GameObject::Create("Target VCam")->AddComponent<VirtualCamera>();
  r.target->priority = 20;
  r.target->orthographicSize = 3.0f;
  r.target->SetFollow(&r.key->transform());
  r.target->gameObject()->SetActive(false);
  return r;
}

glm::vec2 CamPos(const Rig& r) { return r.camera->transform().position2D(); }

TEST(CameraRig, TargetCameraTakesOverWithABlendAndTheMainCameraComesBack) {
  TestHarness h;
  Rig r = MakeRig();
  h.Step();
  // The first live camera is shown at once, without a blend from the origin.
  EXPECT_EQ(r.brain->liveCamera(), r.main);
  EXPECT_NEAR(CamPos(r).x, 1.0f, 1e-4f);
  EXPECT_NEAR(CamPos(r).y, 2.0f, 1e-4f);

  r.target->gameObject()->SetActive(true);
  h.StepSeconds(0.25f);
  EXPECT_EQ(r.brain->liveCamera(), r.target);
  EXPECT_TRUE(r.brain->isBlending());
  EXPECT_GT(CamPos(r).x, 1.5f);  // on its way, not there yet
  EXPECT_LT(CamPos(r).x, 9.5f);
  h.StepSeconds(0.5f);
  EXPECT_FALSE(r.brain->isBlending());
  EXPECT_NEAR(CamPos(r).x, 10.0f, 1e-3f);
  EXPECT_NEAR(CamPos(r).y, -4.0f, 1e-3f);
  EXPECT_NEAR(r.camera->orthographicSize, 3.0f, 1e-4f);

  // The target moves: the view keeps following it.
  r.key->transform().localPosition = {12.0f, -4.0f, 0.0f};
  h.StepSeconds(1.0f);
  EXPECT_NEAR(CamPos(r).x, 12.0f, 1e-2f);

  r.target->gameObject()->SetActive(false);
  h.StepSeconds(0.8f);
  EXPECT_EQ(r.brain->liveCamera(), r.main);
  EXPECT_NEAR(CamPos(r).x, 1.0f, 1e-3f);
  EXPECT_NEAR(CamPos(r).y, 2.0f, 1e-3f);
  EXPECT_NEAR(r.camera->orthographicSize, kDefaultOrthographicSize, 1e-4f);
}

TEST(CameraRig, DestroyedFollowTargetLeavesTheCameraInPlace) {
  TestHarness h;
  Rig r = MakeRig();
  h.Step(5);
  Destroy(r.player);
  h.Step(5);
  EXPECT_EQ(r.main->follow(), nullptr);
  EXPECT_NEAR(CamPos(r).x, 1.0f, 1e-3f);
}

// A view held inside a map: at an edge it stops where the map ends, inside it follows, and
// along a side where the map is smaller than the view it is centred on the map.
TEST(CameraRig, ConfinedViewStaysInsideItsBoundsOrCentresOnThem) {
  TestHarness h({.screenWidth = 800, .screenHeight = 600});  // 4:3: a view of 13.33 x 10 units
  struct Case {
    RectF bounds;
    glm::vec2 player, view;
  };
  const float halfW = 5.0f * 4.0f / 3.0f;
  const Case cases[] = {
      {{0, 0, 20, 12}, {1, 2}, {halfW, 5}},                 // bottom-left corner
      {{0, 0, 20, 12}, {10, 6}, {10, 6}},                   // well inside
      {{0, 0, 20, 12}, {19, 11.5f}, {20 - halfW, 7}},       // top-right corner
      {{-4, -3, 8, 6}, {3, -2}, {0, 0}},                    // a map smaller than the view
      {{0, 0, 8, 40}, {7, 39}, {4, 35}},                    // narrow: centred across, held along
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player.x << "," << c.player.y);
    Rig r = MakeRig();
    r.main->bounds = c.bounds;
    r.player->transform().localPosition = {c.player.x, c.player.y, 0.0f};
    r.main->SnapToTarget();
    h.Step();
    EXPECT_NEAR(CamPos(r).x, c.view.x, 1e-3f);  // already there on the first frame
    EXPECT_NEAR(CamPos(r).y, c.view.y, 1e-3f);
    // Walking on (against the edge, or inside): the view moves only where it may.
    r.player->transform().localPosition += glm::vec3(0.5f, 0.5f, 0.0f);
    h.StepSeconds(1.0f);
    glm::vec2 after = c.view == c.player ? c.view + 0.5f : c.view;
    EXPECT_NEAR(CamPos(r).x, after.x, 1e-3f);
    EXPECT_NEAR(CamPos(r).y, after.y, 1e-3f);
    for (GameObject* go : {r.camera->gameObject(), r.main->gameObject(), r.target->gameObject(), r.player, r.key}) {
      Destroy(go);
    }
    h.Step();
  }
}

TEST(Camera, WorldAndScreenPointsConvertBothWays) {
  TestHarness h({.screenWidth = 1920, .screenHeight = 1080});
  GameObject* go = GameObject::Create("Cam");
  go->transform().localPosition = {3.0f, 1.0f, -10.0f};
  Camera* cam = go->AddComponent<Camera>();  // half height 5 units: 108 px per unit
  struct Case {
    glm::vec3 world;
    glm::vec2 screen;
  } cases[] = {
      {{3.0f, 1.0f, 0.0f}, {960.0f, 540.0f}},  // the camera's position is the centre
      {{4.0f, 1.0f, 0.0f}, {1068.0f, 540.0f}},
      {{3.0f, 6.0f, 0.0f}, {960.0f, 0.0f}},  // y up in the world, down on screen
      {{3.0f - 960.0f / 108.0f, -4.0f, 0.0f}, {0.0f, 1080.0f}},
  };
  for (const Case& c : cases) {
    glm::vec2 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    glm::vec3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
  }
  RectF view = cam->ViewRect();
  EXPECT_NEAR(view.h, 10.0f, 1e-4f);
  EXPECT_NEAR(view.w, 10.0f * 1920.0f / 1080.0f, 1e-3f);
}

}  // namespace
}  // namespace hush
