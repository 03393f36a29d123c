// One scripted scene with every system that moves things, run for 600 fixed frames from a fixed
// seed, and a hash of where everything ended up. Each system alone has its own tests; this one
// catches a change in how they meet: the order of the frame's stages, a routine resumed a frame
// later, a contact delivered before the tween that moved the door. A change of that order that is
// meant must change the constant below, in the same commit, saying why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/Tweens.h"

namespace hush {
namespace {

constexpr uint64_t kSeed = 20261223;
constexpr int kFrames = 600;
constexpr int kWallLayer = 8;
// The hash of the scene after kFrames. Printed when it does not match.
constexpr uint64_t kExpectedHash = 0x594e4c55377a5996ull;

// FNV-1a over the scene's numbers. Positions are rounded to 1/1024 unit first, so the hash
// follows what the scene did, not the last bit of a float.
class SceneHash {
 public:
  void Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (v >> (8 * i)) & 0xFFu;
      hash_ *= 1099511628211ull;
    }
  }
  void Add(float v) { Add(static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 1024.0f)))); }
  void Add(const std::string& s) {
    for (char c : s) Add(static_cast<uint64_t>(static_cast<unsigned char>(c)));
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

// Counts what the physics world told its object, in the order it was told.
class ContactTally : public Component {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter2D(Collider2D* other) override {
    events.push_back("in:" + other->gameObject()->name);
  }
  void OnTriggerExit2D(Collider2D* other) override {
    events.push_back("out:" + other->gameObject()->name);
  }
  void OnCollisionEnter2D(Collision2D& c) override {
    events.push_back("hit:" + c.gameObject->name);
  }
};

// Walks back and forth by hand, as the stick moves the player, at a pace set by the lamp's
// tweened scale as it is when Update runs; turns round at the room's ends and whenever it
// bumps into something (a contact handler changing what the next Update does).
class Pacer : public Component {
 public:
  Transform* lamp = nullptr;
  float direction = 1.0f;
  void Update() override {
    transform().localPosition.x += direction * 1.5f * lamp->localScale.x * Time::deltaTime;
    if (std::abs(transform().localPosition.x) > 3.5f)
      direction = std::copysign(1.0f, -transform().localPosition.x);
  }
  void OnCollisionEnter2D(Collision2D&) override { direction = -direction; }
};

// Writes down, once a frame from a routine, where the pacer is and whether the blinker's
// delayed call has switched it on, and from LateUpdate the lamp's tweened scale: what each sees
// depends on which of Update, delayed calls and tweens ran before it in the frame.
class Recorder : public Component {
 public:
  Transform* pacer = nullptr;
  Transform* lamp = nullptr;
  bool blink = false;
  uint64_t trace = 0;
  void Start() override {
    StartRoutine(Watch());
    Blink();
  }
  void LateUpdate() override {
    trace = trace * 31 + static_cast<uint64_t>(std::lround(lamp->localScale.x * 64.0f));
  }

 private:
  void Blink() {
    blink = !blink;
    Invoke([this] { Blink(); }, 0.25f);
  }
  Routine Watch() {
    for (;;) {
      trace = trace * 31 + static_cast<uint64_t>(std::lround(pacer->localPosition.x * 64.0f)) +
              (blink ? 7 : 0);
      co_await NextFrame{};
    }
  }
};

// Sends the seeker to a random walkable point every 1.5 s (a routine), counts its arrivals, and
// once (a delayed call) drops a crate in the corridor that the grid does not know about.
class Director : public Component {
 public:
  PathAgent* seeker = nullptr;
  GridGraph* grid = nullptr;
  int orders = 0;
  int arrivals = 0;
  bool wasThere = false;

  void Start() override {
    StartRoutine(Orders());
    Invoke([this] { DropCrate(); }, 2.5f);
  }
  void LateUpdate() override {
    bool there = seeker->reachedEndOfPath();
    if (there && !wasThere) ++arrivals;
    wasThere = there;
  }

 private:
  Routine Orders() {
    co_await Until{[this] { return grid->isScanned(); }};
    for (;;) {
      const auto& nodes = grid->nodes;
      const GridNode* pick = nullptr;
      while (!pick) {
        const GridNode& n =
            nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(nodes.size())))];
        if (n.walkable) pick = &n;
      }
      seeker->destination = grid->RandomPointOnNode(*pick);
      seeker->SearchPath();
      ++orders;
      co_await Seconds{1.5f};
      co_await NextFrame{};
    }
  }
  void DropCrate() {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().localPosition = {Random::Range(-2.0f, 2.0f), -0.5f, 0.0f};
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
    crate->AddComponent<ContactTally>();
  }
};

struct Scene {
  std::vector<GameObject*> tracked;
  Director* director = nullptr;
  Recorder* recorder = nullptr;
  std::vector<ContactTally*> tallies;
  int tweenCompletions = 0;
  int sequenceSteps = 0;

  GameObject* Wall(const char* name, glm::vec2 at, glm::vec2 size) {
    GameObject* w = GameObject::Create(name);
    w->layer = kWallLayer;
    w->transform().localPosition = glm::vec3(at, 0.0f);
    w->AddComponent<BoxCollider2D>()->size = size;
    tracked.push_back(w);
    return w;
  }
  GameObject* Body(const char* name, glm::vec2 at, float radius) {
    GameObject* b = GameObject::Create(name);
    b->transform().localPosition = glm::vec3(at, 0.0f);
    b->AddComponent<Rigidbody2D>()->fixedRotation = true;
    b->AddComponent<CircleCollider2D>()->radius = radius;
    tallies.push_back(b->AddComponent<ContactTally>());
    tracked.push_back(b);
    return b;
  }

  Scene() {
    // A room of 10 x 6 units with a wall in the middle that has a gap, and a sliding door.
    GameObject* level = GameObject::Create("Level");
    auto* grid = level->AddComponent<GridGraph>();
    grid->width = 20;
    grid->depth = 12;
    grid->obstacleLayerMask = 1u << kWallLayer;
    Wall("North", {0.0f, 3.25f}, {10.5f, 0.5f});
    Wall("South", {0.0f, -3.25f}, {10.5f, 0.5f});
    Wall("West", {-5.25f, 0.0f}, {0.5f, 6.0f});
    Wall("East", {5.25f, 0.0f}, {0.5f, 6.0f});
    Wall("Middle", {0.0f, 1.0f}, {0.5f, 4.0f});
    GameObject* door = Wall("Door", {0.0f, -2.0f}, {0.5f, 1.5f});
    Tweens::LocalMove(&door->transform(), {0.0f, -1.0f, 0.0f}, 1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);

    GameObject* zone = GameObject::Create("Zone");
    zone->transform().localPosition = {2.5f, -1.5f, 0.0f};
    auto* zoneBox = zone->AddComponent<BoxCollider2D>();
    zoneBox->size = {1.5f, 1.5f};
    zoneBox->isTrigger = true;
    tallies.push_back(zone->AddComponent<ContactTally>());
    tracked.push_back(zone);

    GameObject* pacer = Body("Pacer", {-3.0f, -1.5f}, 0.3f);
    Body("Bystander", {1.5f, -1.5f}, 0.35f);
    GameObject* seeker = Body("Seeker", {-4.0f, 2.0f}, 0.25f);
    auto* agent = seeker->AddComponent<PathAgent>();
    agent->maxSpeed = 3.0f;

    // A lamp that pulses through a float tween restarted by its own completion, and a sequence
    // of moves and callbacks on a marker.
    GameObject* lamp = GameObject::Create("Lamp");
    tracked.push_back(lamp);
    PulseLamp(lamp);
    pacer->AddComponent<Pacer>()->lamp = &lamp->transform();
    recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
    recorder->pacer = &pacer->transform();
    recorder->lamp = &lamp->transform();
    GameObject* marker = GameObject::Create("Marker");
    tracked.push_back(marker);
    RunMarker(marker, 0);

    director = GameObject::Create("Director")->AddComponent<Director>();
    director->seeker = agent;
    director->grid = grid;
  }

  // Three rounds of a sequence, each started by the completion of the one before.
  void RunMarker(GameObject* marker, int round) {
    if (round == 3) return;
    const float r = static_cast<float>(round);
    Tweens::CreateSequence()
        .Append(Tweens::Move(&marker->transform(), {2.0f + r, 2.0f - r, 0.0f}, 0.8f))
        .AppendCallback([this] { ++sequenceSteps; })
        .AppendInterval(0.3f)
        .Append(Tweens::Scale(&marker->transform(), 1.0f + 0.5f * r, 0.5f).SetEase(Ease::OutBack))
        .AppendCallback([this] { ++sequenceSteps; })
        .OnComplete([this, marker, round] { RunMarker(marker, round + 1); });
  }

  void PulseLamp(GameObject* lamp) {
    float to = Random::Range(0.5f, 2.0f);
    Tweens::To([lamp] { return lamp->transform().localScale.x; },
               [lamp](float v) {
                 lamp->transform().localScale = {v, v, 1.0f};
               },
               to, 0.7f, lamp)
        .OnComplete([this, lamp] {
          ++tweenCompletions;
          PulseLamp(lamp);
        });
  }

  uint64_t Hash() const {
    SceneHash h;
    h.Add(static_cast<uint64_t>(Time::frameCount));
    for (GameObject* go : tracked) {
      h.Add(go->name);
      h.Add(static_cast<uint64_t>(go->activeSelf()));
      const Transform& t = go->transform();
      glm::vec3 p = t.position();
      glm::vec3 e = t.eulerAngles();
      h.Add(p.x), h.Add(p.y), h.Add(e.z), h.Add(t.localScale.x), h.Add(t.localScale.y);
    }
    for (const ContactTally* tally : tallies) {
      h.Add(static_cast<uint64_t>(tally->events.size()));
      for (const std::string& e : tally->events) h.Add(e);
    }
    h.Add(static_cast<uint64_t>(director->orders));
    h.Add(static_cast<uint64_t>(director->arrivals));
    h.Add(static_cast<uint64_t>(tweenCompletions));
    h.Add(static_cast<uint64_t>(sequenceSteps));
    h.Add(recorder->trace);
    return h.value();
  }
};

TEST(Determinism, TheScriptedSceneEndsWithTheSameHashEveryRun) {
  uint64_t first = 0;
  for (int run = 0; run < 2; ++run) {
    TestHarness h({.seed = kSeed});
    Scene scene;
    h.Step(kFrames);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
    uint64_t hash = scene.Hash();
    if (run == 0) {
      first = hash;
      // Every part of the scene did something, or the hash would not be guarding it.
      EXPECT_GT(scene.director->orders, 3);
      EXPECT_GT(scene.director->arrivals, 0);
      EXPECT_GT(scene.tweenCompletions, 5);
      EXPECT_EQ(scene.sequenceSteps, 6);
      size_t contacts = 0;
      for (const ContactTally* t : scene.tallies) contacts += t->events.size();
      EXPECT_GT(contacts, 4u);
    } else {
      EXPECT_EQ(hash, first)
          << "two runs of the same scene differ: something reads a clock or an address";
    }
  }
  EXPECT_EQ(first, kExpectedHash)
      << "scene hash is now 0x" << std::hex << first
      << "; if the change of update order is meant, put this in kExpectedHash";
}

}  // namespace
}  // namespace hush
