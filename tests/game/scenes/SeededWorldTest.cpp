// A seeded level plays the same whatever else the game holds: objects made and gone before it
// (a menu with one more row), and unrelated objects in the level itself (a speaker, a sprite, an
// effect, a trigger far off) leave every character, monster, door and goal where it would be.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "game/gameplay/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/StateSnapshot.h"

using namespace hush;
using nlohmann::json;

namespace {

constexpr const char* kExtraPrefix = "Unrelated";
constexpr uint64_t kSeed = 7;

// What a seeded run leaves behind, without the unrelated objects themselves: the snapshot's
// world and the place of every other object, in creation order.
struct Outcome {
  json state;
  std::vector<std::string> places;
};

Outcome Observe() {
  Outcome out;
  out.state = StateSnapshot::Take();
  out.state.erase("hash");  // counts every object, the unrelated ones too
  for (GameObject* go : Engine::Get().AllObjects()) {
    if (!go || go->isDestroying() || go->name.rfind(kExtraPrefix, 0) == 0) continue;
    glm::vec3 p = go->transform().position();
    out.places.push_back(go->name + (go->activeSelf() ? " on " : " off ") + std::to_string(p.x) + "," +
                         std::to_string(p.y));
  }
  return out;
}

// Objects a menu would have shown: made and destroyed before the level, so the level's objects
// take other slots of the handle table.
void MenuRowsCameAndWent(int rows) {
  std::vector<GameObject*> made;
  for (int i = 0; i < rows; ++i) made.push_back(GameObject::Create(std::string(kExtraPrefix) + "Row"));
  for (GameObject* go : made) Destroy(go);
}

// Objects of no concern to the level's play, made while it is being built.
void UnrelatedObjectsInTheLevel() {
  auto* speaker = GameObject::Create(std::string(kExtraPrefix) + "Speaker");
  speaker->AddComponent<AudioSource>();
  GameObject::Create(std::string(kExtraPrefix) + "Sprite")->AddComponent<SpriteRenderer>();
  auto* effect = GameObject::Create(std::string(kExtraPrefix) + "Effect");
  effect->AddComponent<ParticleSystem>();
  auto* far = GameObject::Create(std::string(kExtraPrefix) + "FarTrigger");
  far->transform().SetPosition(glm::vec3(-500.0f, -500.0f, 0.0f));
  far->AddComponent<BoxCollider2D>()->isTrigger = true;
}

// A popup made as the level starts and closed while it plays: the level's objects made after
// it stay in the order they were made in.
void PopupAtTheStart() { GameObject::Create(std::string(kExtraPrefix) + "Popup"); }
void PopupClosed() {
  for (GameObject* go : Engine::Get().AllObjects()) {
    if (go->name == std::string(kExtraPrefix) + "Popup") Destroy(go);
  }
}

struct Variation {
  const char* what;
  std::function<void()> beforeLevel = [] {};
  std::function<void()> atStart = [] {};
  std::function<void()> midway = [] {};
};

Outcome PlaySeededLevel(int mode, const Variation& v) {
  TestHarness h({.seed = kSeed});
  GameScenes::RegisterAll();
  GameController::targetMode = mode;
  v.beforeLevel();
  h.Step();
  SceneManager::LoadScene(GameScenes::kGameplay);
  h.Step();
  v.atStart();
  h.StepSeconds(8.0f);
  v.midway();
  h.StepSeconds(17.0f);
  Outcome out = Observe();
  GameController::targetMode = -1;
  return out;
}

TEST(SeededWorldTest, UnrelatedObjectsLeaveTheSeededLevelAsItWas) {
  const Variation variations[] = {
      {.what = "the same run again"},
      {.what = "a menu with more rows before it", .beforeLevel = [] { MenuRowsCameAndWent(37); }},
      {.what = "unrelated objects in it", .atStart = UnrelatedObjectsInTheLevel},
      {.what = "a popup closed while it plays", .atStart = PopupAtTheStart, .midway = PopupClosed},
  };
  for (int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    Outcome plain = PlaySeededLevel(mode, {.what = "plain"});
    ASSERT_GT(plain.places.size(), 50u) << "the level was built";
    for (const Variation& v : variations) {
      SCOPED_TRACE(v.what);
      Outcome other = PlaySeededLevel(mode, v);
      EXPECT_EQ(other.state.dump(1), plain.state.dump(1));
      EXPECT_EQ(other.places, plain.places);
    }
  }
}

}  // namespace
