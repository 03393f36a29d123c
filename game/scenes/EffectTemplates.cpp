/*
 * Registers one particle template per row of a table. A row holds what differs between the
 * effects, such as colours, particle count, speed and size, while the builder fixes the timing,
 * drag and sorting order they share. Registering only stores the builder under the row's name; the
 * object and its ParticleSystem are made when the builder runs.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;
using namespace SceneKit;

namespace {

struct EffectLook {
  // Serves as both template key and object name, and must be the TemplateNames constant that the
  // effects pool asks for.
  const char* name;
  Color start;
  Color end;
  int burst;
  float speedMin, speedMax;
  float size;
  // Signed: blood's -4 and smoke's 1 pull in opposite directions, and 0 leaves the burst without
  // pull.
  float gravity;
};

// The seven short effects the pools hand out: each a burst that is over within half a second.
constexpr EffectLook kEffects[] = {
    {TemplateNames::kFxHit, Palette::Yellow, Palette::Cream.WithAlpha(0.0f), 14, 2.5f, 4.5f, 0.16f, 0.0f},
    {TemplateNames::kFxBlood, Palette::Red, Color::FromHex(0xb02c3a, 0.0f), 22, 1.0f, 3.5f, 0.18f, -4.0f},
    {TemplateNames::kFxFirework, Palette::Gold, Palette::Lilac.WithAlpha(0.0f), 30, 3.0f, 6.0f, 0.14f, -2.0f},
    {TemplateNames::kFxRainbow, Palette::Teal, Palette::Purple.WithAlpha(0.0f), 26, 1.5f, 4.0f, 0.2f, 0.0f},
    {TemplateNames::kFxImpactWait, Palette::Cream, Palette::Cream.WithAlpha(0.0f), 10, 0.4f, 1.0f, 0.3f, 0.0f},
    {TemplateNames::kFxImpact, Palette::InkSoft, Palette::Ink.WithAlpha(0.0f), 18, 2.0f, 5.0f, 0.2f, 0.0f},
    {TemplateNames::kFxSmoke, Color::FromHex(0x9aa0ab, 0.8f), Color::FromHex(0xd5d8de, 0.0f), 16, 0.5f, 1.5f, 0.35f,
     1.0f},
};

}  // namespace

namespace GameTemplates {

void RegisterEffects() {
  for (const EffectLook& look : kEffects) {
    // Captures the row by value, so the stored builder carries its own numbers after the loop has
    // ended.
    Templates::Register(look.name, [look] {
      auto* go = GameObject::Create(look.name);
      ParticleSettings s;
      s.burstCount = look.burst;
      s.durationSeconds = 0.1f;
      s.lifetimeMinSeconds = 0.25f;
      s.lifetimeMaxSeconds = 0.45f;
      s.speedMin = look.speedMin;
      s.speedMax = look.speedMax;
      s.startSize = look.size;
      // Every particle shrinks to nothing while its colour fades to alpha 0, so none pops out at
      // full size.
      s.endSize = 0.0f;
      s.startColor = look.start;
      s.endColor = look.end;
      s.gravity = look.gravity;
      s.drag = 2.0f;
      s.playOnAwake = true;
      // Effects finish while the game is frozen under a panel, as their pools count real time.
      s.useUnscaledTime = true;
      go->AddComponent<ParticleSystem>(s)->sortingOrder = 50;
      return go;
    });
  }
}

}  // namespace GameTemplates
