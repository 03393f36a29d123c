// Sandbox sample: contacts. Balls bounce around a walled room and off a paddle that sweeps
// across it; each ball flashes when it hits something solid, and each of the two trigger
// areas lights up while anything is inside it, counting what passed through.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/sandbox/SampleKit.h"
#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace hush::contacts_sample {
namespace {
using namespace SampleKit;

constexpr glm::vec2 kArea{40.0f, 40.0f};
constexpr glm::vec2 kRoomUnits{15.0f, 9.0f};
constexpr int kBalls = 7;
constexpr float kBallSpeedUnitsPerSecond = 4.5f;
constexpr float kFlashSeconds = 0.25f;
constexpr float kPaddleSweepSeconds = 3.0f;
constexpr float kViewHalfHeightUnits = 5.5f;
constexpr uint32_t kWallColour = 0x4a4458ff;

/// Flashes its sprite white for a moment on every solid hit.
class HitFlash : public Component {
 public:
  Color base;
  void OnCollisionEnter2D(Collision2D&) override { flash_ = kFlashSeconds; }
  void Update() override {
    flash_ = std::max(0.0f, flash_ - Time::deltaTime);
    float k = flash_ / kFlashSeconds;
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    sr->color = {base.r + (1.0f - base.r) * k, base.g + (1.0f - base.g) * k,
                 base.b + (1.0f - base.b) * k, 1.0f};
  }

 private:
  float flash_ = 0.0f;
};

/// Lights up while something overlaps it; counts every entry.
class TriggerLamp : public Component {
 public:
  int inside = 0;
  int entries = 0;
  void OnTriggerEnter2D(Collider2D*) override {
    ++inside;
    ++entries;
    Show();
  }
  void OnTriggerExit2D(Collider2D*) override {
    inside = std::max(0, inside - 1);
    Show();
  }
  void Start() override { Show(); }

 private:
  void Show() {
    gameObject()->GetComponent<SpriteRenderer>()->color =
        inside > 0 ? kGold.WithAlpha(0.7f) : kPurple.WithAlpha(0.35f);
  }
};

/// Sweeps a kinematic paddle up and down the room's middle.
class Sweeper : public Component {
 public:
  void Update() override {
    float phase = std::sin(Time::time * 2.0f * 3.14159265f / kPaddleSweepSeconds);
    transform().localPosition.y = kArea.y + phase * (kRoomUnits.y * 0.5f - 1.5f);
  }
};

GameObject* Block(const char* name, glm::vec2 at, glm::vec2 size, uint32_t rgba) {
  GameObject* go = SpriteObject(name, at, SquareSprite(rgba, 1.0f), 1);
  go->GetComponent<SpriteRenderer>()->size = size;
  go->AddComponent<BoxCollider2D>()->size = size;
  return go;
}

void Build() {
  GameObject* floor = Floor("Contacts Floor", kArea, static_cast<int>(kRoomUnits.x),
                            static_cast<int>(kRoomUnits.y));
  const glm::vec2 h = kRoomUnits * 0.5f;
  Block("Wall", kArea + glm::vec2(0.0f, h.y), {kRoomUnits.x + 0.5f, 0.5f}, kWallColour);
  Block("Wall", kArea + glm::vec2(0.0f, -h.y), {kRoomUnits.x + 0.5f, 0.5f}, kWallColour);
  Block("Wall", kArea + glm::vec2(-h.x, 0.0f), {0.5f, kRoomUnits.y}, kWallColour);
  Block("Wall", kArea + glm::vec2(h.x, 0.0f), {0.5f, kRoomUnits.y}, kWallColour);

  GameObject* paddle = Block("Paddle", kArea, {0.4f, 2.5f}, 0x3fae6bff);
  auto* paddleBody = paddle->AddComponent<Rigidbody2D>();
  paddleBody->bodyType = RigidbodyType2D::Kinematic;
  paddle->AddComponent<Sweeper>();

  for (float x : {-4.0f, 4.0f}) {
    GameObject* area = Block("Trigger Area", kArea + glm::vec2(x, 0.0f), {2.5f, 2.5f}, 0xffffffff);
    area->GetComponent<BoxCollider2D>()->isTrigger = true;
    area->GetComponent<SpriteRenderer>()->sortingOrder = 0;
    area->AddComponent<TriggerLamp>();
  }

  const uint32_t colours[] = {0xf58cbc, 0x2fb5a8, 0xffe14d, 0x8a5ad8, 0xe84b4b, 0x62c6f2, 0xd9b382};
  for (int i = 0; i < kBalls; ++i) {
    glm::vec2 at = kArea + glm::vec2(Random::Range(-h.x + 1.0f, h.x - 1.0f),
                                     Random::Range(-h.y + 1.0f, h.y - 1.0f));
    GameObject* ball = SpriteObject("Ball", at, DiskSprite(0xffffff, 0.6f), 4);
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->linearDamping = 0.0f;  // a room without a floor to slow them: they keep bouncing
    body->fixedRotation = true;
    float angle = Random::Range(0.0f, 6.2831853f);
    body->SetVelocity(kBallSpeedUnitsPerSecond * glm::vec2(std::cos(angle), std::sin(angle)));
    auto* collider = ball->AddComponent<CircleCollider2D>();
    collider->radius = 0.3f;
    collider->restitution = 1.0f;
    auto* flash = ball->AddComponent<HitFlash>();
    flash->base = Color::FromHex(colours[i % 7]);
  }
  Focus(&floor->transform(), kViewHalfHeightUnits);
}

}  // namespace
}  // namespace hush::contacts_sample

HUSH_SANDBOX_SAMPLE(contacts, 70, hush::contacts_sample::Build)
