// Sandbox sample: every look as a player sees it on a phone, on the rooms' floor. Three rows pair
// each shop look with a companion beside it; the fourth row shows what characters carry (each
// bird on the look it is hardest to see on, the empty tube, the tube with the captain); the last
// row is the monsters. Run at 960x540, where a character is about 50 pixels tall as on a phone:
//   hushrooms --headless --sandbox looks --size 960x540 --frames 30 --screenshot looks.png
#include <cstdio>
#include <string>

#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/Skin.h"

namespace hush::looks_sample {
namespace {

constexpr int kPlayerLooks = 27;
constexpr int kCompanionLooks = 6;
constexpr int kPairsPerRow = 9;
constexpr float kPairWidthUnits = 1.95f;
constexpr float kRowHeightUnits = 1.9f;
constexpr float kTopRowFeetUnits = 2.75f;      // feet of the first row, above the screen centre
constexpr float kCompanionOffsetUnits = 0.8f;  // how far right of its shop look a companion stands

std::string Numbered(const char* prefix, int i) {
  char name[24];
  std::snprintf(name, sizeof name, "%s%02d", prefix, i);
  return name;
}

AnimatedSkeleton* Body(const std::string& asset, glm::vec2 at, const char* animation) {
  GameObject* go = GameObject::Create(asset);
  go->transform().localPosition = {at.x, at.y, 0.0f};
  auto* body = go->AddComponent<AnimatedSkeleton>();
  body->SetDataAsset(asset);
  body->SetAnimation(animation, true);
  body->sortingOrder = -static_cast<int>(at.y * 10.0f);  // lower rows stand nearer the viewer
  return body;
}

/// A character wearing a look plus what it carries, composed the way the game composes it.
void Carrier(glm::vec2 at, const std::string& look, const std::string& carried,
             const char* animation) {
  AnimatedSkeleton* body = Body("skeletons/character.json", at, animation);
  Skin skin("character-base");
  skin.AddSkin(*body->FindSkin(look));
  if (!carried.empty()) skin.AddSkin(*body->FindSkin(carried));
  body->SetSkin(skin);
}

void Build() {
  const float left = -(kPairsPerRow - 1) * 0.5f * kPairWidthUnits - kCompanionOffsetUnits * 0.5f;
  for (int i = 0; i < kPlayerLooks; ++i) {
    glm::vec2 at{left + (i % kPairsPerRow) * kPairWidthUnits,
                 kTopRowFeetUnits - (i / kPairsPerRow) * kRowHeightUnits};
    Body("skeletons/character.json", at, "idle")->SetSkin("Char/" + Numbered("skin", i));
    Body("skeletons/character.json", at + glm::vec2(kCompanionOffsetUnits, 0), "idle")
        ->SetSkin("Char/" + Numbered("bot", i % kCompanionLooks));
  }

  // Each bird on a look whose hair or shirt shares its colour, where only the rim tells it apart.
  struct Carried {
    const char* look;
    const char* item;
  };
  const Carried carried[] = {
      {"Char/skin06", "Bird/I0"},        {"Char/skin20", "Bird/I1"},
      {"Char/skin15", "Bird/I2"},        {"Char/skin22", "Bird/I3"},
      {"Char/skin12", "Bird/I4"},        {"Char/skin18", "Bird/I5"},
      {"Char/skin00", "Tube/tube"},      {"Char/skin00", "Tube/tube_check"},
      {"Char/bot02", "Tube/tube_check"},
  };
  const float carryRow = kTopRowFeetUnits - 3 * kRowHeightUnits;
  for (int i = 0; i < 9; ++i) {
    bool bird = carried[i].item[0] == 'B';
    Carrier({left + i * kPairWidthUnits + kCompanionOffsetUnits * 0.5f, carryRow}, carried[i].look,
            carried[i].item, bird ? "walk_bird" : "walk");
  }

  struct Standing {
    const char* asset;
    const char* animation;
  };
  const Standing others[] = {
      {"skeletons/monster_tweezlebird.json", "idle"},
      {"skeletons/monster_grundlewexley.json", "idle"},
      {"skeletons/monster_quillara.json", "idle"},
      {"skeletons/monster_krank.json", "idle"},
      {"skeletons/dummy.json", "idle"},
      {"skeletons/doctor.json", "idle"},
      {"skeletons/captain.json", "idle1"},
  };
  const float monsterRow = carryRow - kRowHeightUnits * 0.95f;
  for (int i = 0; i < 7; ++i)
    Body(others[i].asset, {-7.2f + i * 2.4f, monsterRow}, others[i].animation);
}

}  // namespace
}  // namespace hush::looks_sample

HUSH_SANDBOX_SAMPLE(looks, 35, hush::looks_sample::Build)
