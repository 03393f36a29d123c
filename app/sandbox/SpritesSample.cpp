// Sandbox sample: sprites on a floor, a walker the main camera follows, a key that the target
// camera shows every few seconds (with a particle burst), blending there and back, and a burst
// wherever the world is tapped.
#include <cmath>

#include "app/sandbox/SampleKit.h"
#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace hush::sprites_sample {
namespace {
constexpr int kFloorTilesX = 40;
constexpr int kFloorTilesY = 26;
constexpr float kWalkerRadiusUnits = 4.0f;
constexpr float kShowKeyEverySeconds = 6.0f;
constexpr float kShowKeyForSeconds = 1.6f;

/// Walks a figure-eight so the following camera has something to do.
class SandboxWalker : public Component {
 public:
  void Update() override {
    float t = Time::time * 0.5f;
    // The height swings twice for each sideways swing, which crosses the path at the origin: x
    // spans -4 to 4 and y spans -2 to 2. One lap takes 2π / 0.5, about 12.6 seconds. The position
    // comes straight from the clock, so frame rate doesn't change the path.
    transform().localPosition = {kWalkerRadiusUnits * std::sin(t),
                                 kWalkerRadiusUnits * 0.5f * std::sin(2.0f * t), 0.0f};
  }
};

/// Switches the target camera on for a moment every few seconds, with a burst at the key; a
/// tap on the world bursts where it landed (screen to world through the main camera).
class SandboxKeyShow : public Component {
 public:
  // Build fills these three references after adding the component; Update checks each one before
  // using it.
  Ref<GameObject> targetCamera;
  Ref<ParticleSystem> burst;
  Ref<ParticleSystem> tapBurst;
  void Update() override {
    Camera* view = Camera::main();
    if (view && tapBurst && Input::PointerPressedThisFrame()) {
      // The emitter is moved before it plays, so the burst starts at the tap and not at the
      // previous one.
      tapBurst->transform().SetPosition(view->ScreenToWorldPoint(Input::PointerPosition()));
      tapBurst->Play();
    }
    // The phase runs from 0 to 6 seconds and wraps. The key is shown while it is above 6 - 1.6 =
    // 4.4, which is the last 1.6 seconds of each cycle.
    float phase = std::fmod(Time::time, kShowKeyEverySeconds);
    bool show = phase > kShowKeyEverySeconds - kShowKeyForSeconds;
    GameObject* cam = targetCamera.Get();
    // Acts only when the wanted state differs from the current one, so the burst plays once as the
    // camera comes on instead of restarting every frame.
    if (cam && cam->activeSelf() != show) {
      cam->SetActive(show);
      if (show && burst) burst->Play();
    }
  }
};

void Build() {
  SampleKit::Floor("Floor", {0.0f, 0.0f}, kFloorTilesX, kFloorTilesY);
  const uint32_t propColours[] = {0x3fae6b, 0x62c6f2, 0x8a5ad8, 0xd9b382, 0x2fb5a8};
  for (int i = 0; i < 10; ++i) {
    GameObject* prop = GameObject::Create("Prop");
    // Steps of 0.63 radians, about 36 degrees, take ten props around roughly one full turn. The
    // radii grow with i, from 2.0 by 1.5 units at the first prop to 8.3 by 4.65 at the last, so
    // the props form a widening, flattened spiral.
    float a = i * 0.63f;
    prop->transform().localPosition = {std::cos(a) * (2.0f + i * 0.7f),
                                       std::sin(a) * (1.5f + i * 0.35f), 0.0f};
    prop->transform().SetEulerAngles({0.0f, 0.0f, i * 17.0f});
    auto* sr = prop->AddComponent<SpriteRenderer>();
    // Props 0, 3, 6 and 9 become crates 4 / 5 = 0.8 units wide; the rest are disks 0.6 to 0.9
    // units across.
    if (i % 3 == 0) {
      sr->sprite = Sprite{
          .texture = Texture::Solid(4, 4, 0x8b5a3cff), .pixelsPerUnit = 5.0f, .name = "crate"};
    } else {
      sr->sprite = SampleKit::DiskSprite(propColours[i % 5], 0.6f + 0.1f * (i % 4));
    }
  }

  GameObject* walker = GameObject::Create("Walker");
  // No start position is set on the walker, since SandboxWalker overwrites it on each update.
  walker->AddComponent<SandboxWalker>();
  auto* body = walker->AddComponent<SpriteRenderer>(SampleKit::DiskSprite(0xf58cbc, 1.0f));
  body->sortingOrder = 5;
  // A steady trail instead of a burst: 25 particles a second, looping, shrinking and fading to
  // clear. Its sorting order of 4 keeps it under the body at 5.
  walker
      ->AddComponent<ParticleSystem>(ParticleSettings{.burstCount = 0,
                                                      .ratePerSecond = 25.0f,
                                                      .loop = true,
                                                      .speedMin = 0.2f,
                                                      .speedMax = 0.6f,
                                                      .startSize = 0.35f,
                                                      .endSize = 0.1f,
                                                      .startColor = Color::FromHex(0xc7a6f0, 0.9f),
                                                      .endColor = Color::FromHex(0xc7a6f0, 0.0f)})
      ->sortingOrder = 4;

  GameObject* key = GameObject::Create("Key");
  key->transform().localPosition = {7.0f, -4.0f, 0.0f};
  key->AddComponent<SpriteRenderer>(SampleKit::DiskSprite(0xffe14d, 0.8f))->sortingOrder = 5;
  // With playOnAwake off, the burst waits for SandboxKeyShow to play it when the target camera
  // comes on.
  auto* burst =
      key->AddComponent<ParticleSystem>(ParticleSettings{.burstCount = 40,
                                                         .gravity = -4.0f,
                                                         .startSize = 0.2f,
                                                         .startColor = Color::FromHex(0xffe14d),
                                                         .endColor = Color::FromHex(0xf58cbc, 0.0f),
                                                         .playOnAwake = false});
  burst->sortingOrder = 6;

  // Sets the follow target without checking for an existing one, unlike SampleKit::Focus, and
  // leaves the camera's size as it is.
  for (VirtualCamera* v : RenderSystem::Get().virtualCameras()) {
    if (v->gameObject()->name == "Main Virtual Camera") v->SetFollow(&walker->transform());
  }
  GameObject* target = GameObject::Create("Target Virtual Camera");
  auto* tv = target->AddComponent<VirtualCamera>();
  // Has to stay above the main virtual camera's 10, so that switching this camera on takes the
  // view and switching it off gives it back.
  tv->priority = 20;
  tv->orthographicSize = 3.5f;
  tv->SetFollow(&key->transform());
  // Starts off, matching the first 4.4 seconds of a cycle, when SandboxKeyShow wants it off.
  target->SetActive(false);

  GameObject* tap = GameObject::Create("Tap Burst");
  auto* tapBurst =
      tap->AddComponent<ParticleSystem>(ParticleSettings{.burstCount = 24,
                                                         .speedMin = 1.5f,
                                                         .speedMax = 4.0f,
                                                         .drag = 2.0f,
                                                         .startSize = 0.18f,
                                                         .startColor = Color::FromHex(0xc22f3a),
                                                         .endColor = Color::FromHex(0xc22f3a, 0.0f),
                                                         .playOnAwake = false});
  tapBurst->sortingOrder = 7;

  // The switching component sits on an object of its own, because the target camera's object is
  // inactive for most of each cycle and could not be relied on to update and turn itself back on.
  GameObject* show = GameObject::Create("Key Show");
  auto* ks = show->AddComponent<SandboxKeyShow>();
  ks->targetCamera = target;
  ks->burst = burst;
  ks->tapBurst = tapBurst;
}
}  // namespace
}  // namespace hush::sprites_sample

// Order 10 builds this before the samples that call Focus, so when all are built the main camera
// already follows the walker and Focus leaves it alone. The id also becomes the name that
// Sandbox::Build matches.
HUSH_SANDBOX_SAMPLE(sprites, 10, hush::sprites_sample::Build)
