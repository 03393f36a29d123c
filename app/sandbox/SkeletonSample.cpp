// Sandbox sample: the game's animated bodies. A character walks back and forth with a bird on its
// back and a monster running after it; the six level-key birds, the other monsters, the dummy, the
// doctor and the captain stand around; a framed preview on a canvas cycles through the player
// looks.
#include <cmath>
#include <cstdio>
#include <string>

#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimatedSkeletonUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace hush::skeleton_sample {
namespace {

constexpr float kPathHalfWidthUnits = 4.0f;
constexpr float kWalkSpeedUnitsPerSecond = 1.3f;
constexpr float kRunSpeedUnitsPerSecond = 2.6f;
constexpr float kPreviewSkinSeconds = 1.5f;
constexpr int kPlayerLooks = 27;

/// Paces along a line and back, turning the body to face where it goes.
class ShowcasePacer : public Component {
 public:
  glm::vec2 start{0.0f};
  float halfWidth = kPathHalfWidthUnits;
  float speed = kWalkSpeedUnitsPerSecond;
  float phase = 0.0f;

  void Update() override {
    float period = 4.0f * halfWidth / speed;
    float t = std::fmod(Time::time + phase * period, period) / period;  // 0..1 over a round trip
    float x =
        t < 0.5f ? -halfWidth + 4.0f * halfWidth * t : 3.0f * halfWidth - 4.0f * halfWidth * t;
    transform().localPosition = {start.x + x, start.y, 0.0f};
    if (auto* body = gameObject()->GetComponent<AnimatedSkeleton>())
      body->SetScaleX(t < 0.5f ? 1.0f : -1.0f);
  }
};

/// Cycles a UI preview through the player looks.
class ShowcasePreviewCycler : public Component {
 public:
  void Update() override {
    auto* preview = gameObject()->GetComponent<AnimatedSkeletonUI>();
    if (!preview) return;
    int look = static_cast<int>(Time::unscaledTime / kPreviewSkinSeconds) % kPlayerLooks;
    if (look == shown_) return;
    shown_ = look;
    char name[16];
    std::snprintf(name, sizeof name, "Char/skin%02d", look);
    preview->SetSkin(name);
  }

 private:
  int shown_ = -1;
};

AnimatedSkeleton* Body(const char* name, const char* asset, glm::vec2 at, const char* animation,
                       int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  go->transform().localPosition = {at.x, at.y, 0.0f};
  auto* body = go->AddComponent<AnimatedSkeleton>();
  body->SetDataAsset(asset);
  body->SetAnimation(animation, true);
  // Lower on screen is nearer the viewer in a top-down room, so it draws on top.
  body->sortingOrder = sortingOrder - static_cast<int>(at.y * 10.0f);
  return body;
}

void Build() {
  const glm::vec2 o{0.0f, 0.0f};

  AnimatedSkeleton* walker =
      Body("Walker with bird", "skeletons/character.json", o + glm::vec2(0, 0.6f), "walk_bird", 0);
  Skin carried("character-base");
  carried.AddSkin(*walker->FindSkin("Char/skin06"));
  carried.AddSkin(*walker->FindSkin("Bird/I0"));
  walker->SetSkin(carried);
  auto* pace = walker->gameObject()->AddComponent<ShowcasePacer>();
  pace->start = o + glm::vec2(0, 0.6f);

  AnimatedSkeleton* chaser = Body("Running monster", "skeletons/monster_tweezlebird.json",
                                  o + glm::vec2(0, -0.9f), "run", 0);
  auto* run = chaser->gameObject()->AddComponent<ShowcasePacer>();
  run->start = o + glm::vec2(0, -0.9f);
  run->speed = kRunSpeedUnitsPerSecond;
  run->phase = 0.35f;

  for (int i = 0; i < 6; ++i) {
    AnimatedSkeleton* bird =
        Body("Key bird", "skeletons/bird.json", o + glm::vec2(-3.75f + 1.5f * i, -3.2f), "idle", 0);
    bird->SetSkin("Bird/I" + std::to_string(i));
    bird->Rig().Update(0.17f * i);  // out of step, like real birds
  }

  struct Standing {
    const char* asset;
    const char* animation;
    float x, y;
  };
  const Standing others[] = {
      {"skeletons/monster_grundlewexley.json", "idle", -6.8f, 2.3f},
      {"skeletons/monster_krank.json", "idle", -3.0f, 2.6f},
      {"skeletons/doctor.json", "idle", 0.8f, 2.7f},
      {"skeletons/monster_quillara.json", "walk", -6.6f, -1.8f},
      {"skeletons/dummy.json", "idle", 5.6f, -1.4f},
      {"skeletons/captain.json", "idle2", 6.6f, -3.4f},
  };
  for (const Standing& s : others)
    Body(s.asset + 10, s.asset, o + glm::vec2(s.x, s.y), s.animation, 0);

  Canvas* canvas = Canvas::Create({.name = "Skeleton preview canvas", .sortingOrder = 5});
  RectTransform* frame = RectTransform::Create("Preview frame", canvas->rectTransform(),
                                               {.anchorMin = {1, 1},
                                                .anchorMax = {1, 1},
                                                .pivot = {1, 1},
                                                .anchoredPosition = {-40, -40},
                                                .sizeDelta = {260, 330}});
  frame->gameObject()->AddComponent<UiImage>()->color = Color::FromHex(0xfff4e0, 0.92f);
  RectTransform* view = RectTransform::Create("Preview", frame,
                                              {.anchorMin = {0, 0},
                                               .anchorMax = {1, 1},
                                               .anchoredPosition = {0, 0},
                                               .sizeDelta = {-40, -40}});
  auto* preview = view->gameObject()->AddComponent<AnimatedSkeletonUI>();
  preview->SetDataAsset("skeletons/character.json");
  preview->SetAnimation("idle", true);
  view->gameObject()->AddComponent<ShowcasePreviewCycler>();
}

}  // namespace
}  // namespace hush::skeleton_sample

HUSH_SANDBOX_SAMPLE(skeleton, 30, hush::skeleton_sample::Build)
