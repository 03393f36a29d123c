// The player and companion templates: a skeletal body driven through its animation controller,
// a round physics body at the feet, and a speaker of its own.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "game/props/CharacterAnimationController.h"
#include "game/actors/Player0.h"
#include "game/actors/PlayerAI.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameSorting.h"
#include "game/props/GameTags.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"
#include "game/services/AudioObjectController.h"

using namespace hush;

namespace {

constexpr const char* kCharacterBody = "skeletons/character.json";
// Looks shown before the skin catalogue picks one (a level opened without the game's start-up).
constexpr const char* kPlayerLook = "Char/skin00";
constexpr const char* kCompanionLook = "Char/bot00";
// The feet: a circle a little narrower than a path-finding cell, so a character fits through
// every gap the companions' paths use.
constexpr float kFootRadius = 0.22f;
constexpr glm::vec2 kFootOffset{0.0f, 0.12f};
// Companions answer to the path agent; a path is searched again twice a second so a companion
// follows a marker that moves.
constexpr float kCompanionRepathSeconds = 0.5f;
// The player's ring: a unit wide, centred a little above the origin, round the feet.
constexpr const char* kRingArt = "art/player_ring.png";
constexpr float kRingPixelsPerUnit = 256.0f;
constexpr glm::vec3 kRingAt{0.0f, 0.1f, 0.0f};

// The parts every walking person shares; returns the character component.
template <class T>
T* BuildCharacter(const char* name, const char* look) {
  auto* go = GameObject::Create(name);
  go->layer = GameLayers::kCharacter;
  go->SetActive(false);  // fields first, then Awake
  auto* body = go->AddComponent<Rigidbody2D>();
  body->fixedRotation = true;
  auto* feet = go->AddComponent<CircleCollider2D>();
  feet->radius = kFootRadius;
  feet->offset = kFootOffset;
  auto* skeleton = go->AddComponent<AnimatedSkeleton>();
  skeleton->SetDataAsset(kCharacterBody);
  GameSorting::StandAmongActors(*skeleton);
  skeleton->initialSkinName() = look;
  skeleton->Initialize();
  skeleton->SetAnimation("idle", true);
  auto* anim = go->AddComponent<CharacterAnimationController>();
  anim->skeleton = skeleton;
  auto* speaker = go->AddComponent<AudioSource>();
  auto* audio = go->AddComponent<AudioObjectController>();
  audio->audioSource = speaker;
  T* character = go->AddComponent<T>();
  character->rb2D = body;
  character->skeletonAnimation = skeleton;
  character->animationControl = anim;
  character->audioControl = audio;
  return character;
}

}  // namespace

namespace GameTemplates {

void RegisterActors() {
  Templates::Register(TemplateNames::kPlayer, [] {
    Player0* player = BuildCharacter<Player0>("Player", kPlayerLook);
    player->gameObject()->tag = GameTags::kPlayer;
    // A ring on the floor under the player alone: among companions in the same clothes, or on a
    // carpet of its shirt's colour, it says which one is yours.
    auto* ring = GameObject::Create(Player0::kRingObjectName, &player->transform());
    ring->layer = GameLayers::kDecoration;
    ring->transform().localPosition = kRingAt;
    ring->AddComponent<SpriteRenderer>(Sprite::Load(kRingArt, kRingPixelsPerUnit))->sortingOrder = GameSorting::kFloorMarks;
    player->gameObject()->SetActive(true);
    return player->gameObject();
  });
  Templates::Register(TemplateNames::kCompanion, [] {
    PlayerAI* ai = BuildCharacter<PlayerAI>("Companion", kCompanionLook);
    GameObject* go = ai->gameObject();
    auto* agent = go->AddComponent<PathAgent>();
    agent->repathRate = kCompanionRepathSeconds;
    auto* setter = go->AddComponent<DestinationSetter>();
    ai->aiPath = agent;
    ai->aiDestination = setter;
    go->SetActive(true);
    return go;
  });
}

}  // namespace GameTemplates
