// The monster, boss, dummy, doctor and captain templates, with the numbers that tune them.
//
// Monsters must be frightening but fair: a first-time player who sees one coming and hides in
// time survives. The player runs at 5.6 units per second at full stick and companions at 6, so
// every hunting monster is slower than a running character; what makes it dangerous is that it
// re-targets every 0.2 seconds and never tires, so standing in the open or running into a dead
// end is what gets someone caught.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/nav/DestinationSetter.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/BossGrundleWexley.h"
#include "game/actors/BossKrankAI.h"
#include "game/actors/BossQuillara.h"
#include "game/actors/BossTweezleBird.h"
#include "game/props/CharacterAnimationController.h"
#include "game/actors/DoctorBoss.h"
#include "game/actors/DummyBoss.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameSorting.h"
#include "game/props/GameTags.h"
#include "game/props/CanvasBoss.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TemplateNames.h"
#include "game/services/AudioObjectController.h"

using namespace hush;

namespace {

// --- Hunting monsters -----------------------------------------------------------------------

/// One hunting monster's data.
struct MonsterDef {
  const char* name;
  const char* skeleton;
  BossType type;
  /// Agent top speed, world units per second.
  float speed;
  /// Seconds between its dummies in the modes that use them (negative: none).
  int timeDropDummy;
  /// Its own attack sound.
  const char* attackSound;
};

// The bird hunts at 5.0 u/s, 0.6 under a running player: a chase in the open is lost slowly, and
// a player who turns at once reaches a cabinet first.
constexpr MonsterDef kTweezleBird{TemplateNames::kBossTweezleBird, "skeletons/monster_tweezlebird.json",
                                  BossType::TweezleBird, 5.0f, 12, "BossTweezleBirdAttack"};
// The big one lumbers: 4.4 u/s lets a player out-walk it at three quarters of the stick.
constexpr MonsterDef kGrundleWexley{TemplateNames::kBossGrundleWexley, "skeletons/monster_grundlewexley.json",
                                    BossType::GrundleWexley, 4.4f, 15, "BossGrundleWexleyAttack"};
// Quillara re-targets only every 0.6 s, so it overshoots a character who changes direction; it
// makes up for that with the highest speed, still under the player's.
constexpr MonsterDef kQuillara{TemplateNames::kBossQuillara, "skeletons/monster_quillara.json",
                               BossType::Quillara, 5.2f, 14, "BossQuillaraAttack"};
// The robot sits between the bird and the big one; no mode spawns it yet.
constexpr MonsterDef kKrankAI{TemplateNames::kBossKrankAI, "skeletons/monster_krank.json", BossType::Kranklet,
                              4.8f, 12, "BossKrankAttack"};

// The hunt mark over a monster's head: a badge 0.75 units across, above the tallest body.
constexpr glm::vec3 kHuntMarkAt{0.0f, 2.3f, 0.0f};
constexpr float kHuntMarkScale = 1.0f;

// The automatic re-search of a hunting monster's agent: the monster itself asks for a new path
// each time it re-targets a character, so the agent's own searches are only for roaming.
constexpr float kMonsterRepathSeconds = 1.0f;

// --- Dummies --------------------------------------------------------------------------------

// A dummy is a small, dim chaser: slower than every character, it decides where to go only
// every 5.5 s, so it catches the ones who stand still or corner themselves, and its stun costs
// time, not the level.
constexpr float kDummySpeed = 3.6f;
constexpr float kDummyRadius = 0.28f;
constexpr float kDummyRepathSeconds = 1.0f;

// --- Doctor and captain ---------------------------------------------------------------------

// The doctor strolls, slower than anybody, so the player can read its bubble.
constexpr float kDoctorSpeed = 2.2f;
// Its default circuit, a square around where it is placed; a level can move the points.
constexpr float kDoctorCircuitHalfSide = 3.0f;
// A captain changes idle pose every 2 to 2.3 seconds.
constexpr float kCaptainIdleSeconds = 2.0f;
// The captain's pick-up area: a character touching its body picks it up.
constexpr float kCaptainPickupRadius = 0.45f;

// Every monster wears a cream rim outside its ink outline: on a light floor the outline stands
// out, on a dark one (the red carpet, the dark boards) the rim does, so no floor hides a monster.
// At a phone's 108 pixels a unit the rim is four pixels wide.
constexpr float kMonsterRimUnits = 0.04f;

void AddRim(AnimatedSkeleton* body) {
  body->rimColor = SceneKit::Palette::Cream;
  body->rimWidth = kMonsterRimUnits;
}

AnimatedSkeleton* AddBody(GameObject* go, const char* skeleton, const char* firstAnimation) {
  auto* body = go->AddComponent<AnimatedSkeleton>();
  body->SetDataAsset(skeleton);
  GameSorting::StandAmongActors(*body);
  // Every movement and idle animation loops; the attack, set by name, loops too, and the attack
  // routine ends it after exactly one length.
  body->SetAnimation(firstAnimation, true);
  return body;
}

AudioObjectController* AddSpeaker(GameObject* go) {
  auto* source = go->AddComponent<AudioSource>();
  auto* speaker = go->AddComponent<AudioObjectController>();
  speaker->audioSource = source;
  return speaker;
}

// Templates are assembled inactive so every component's Awake sees its wiring.
GameObject* Begin(const char* name, int layer) {
  auto* go = GameObject::Create(name);
  go->SetActive(false);
  go->layer = layer;
  return go;
}

// What a hunting monster and a dummy are both made of: a body, a speaker and a path agent
// steered by a destination setter.
struct Walker {
  AnimatedSkeleton* body;
  AudioObjectController* speaker;
  PathAgent* agent;
  DestinationSetter* setter;
};

Walker AddWalker(GameObject* go, const char* skeleton, float repathSeconds) {
  Walker w{};
  w.body = AddBody(go, skeleton, "idle");
  AddRim(w.body);
  w.speaker = AddSpeaker(go);
  w.agent = go->AddComponent<PathAgent>();
  w.agent->repathRate = repathSeconds;
  w.setter = go->AddComponent<DestinationSetter>();
  return w;
}

// Monsters and dummies name these fields alike.
template <class T>
T* AddWalkerBehaviour(GameObject* go, const Walker& w, float speed) {
  auto* actor = go->AddComponent<T>();
  actor->skeletonAnimation = w.body;
  actor->audioControl = w.speaker;
  actor->aiPath = w.agent;
  actor->aiDestination = w.setter;
  actor->currentSpeed = speed;
  return actor;
}

template <class T>
void RegisterMonster(const MonsterDef& def) {
  Templates::Register(def.name, [def] {
    GameObject* go = Begin(def.name, GameLayers::kMonster);
    Walker w = AddWalker(go, def.skeleton, kMonsterRepathSeconds);
    auto* monster = AddWalkerBehaviour<T>(go, w, def.speed);
    monster->typeBoss = def.type;
    monster->timeDropDummy = def.timeDropDummy;
    monster->attackSound = def.attackSound;
    // The danger made visible: a mark over its head while it hunts, and a pointer at the screen's
    // edge while it hunts near the player out of sight.
    auto* mark = GameObject::Create("HuntMark", &go->transform());
    mark->layer = GameLayers::kDecoration;
    mark->transform().localPosition = kHuntMarkAt;
    mark->transform().localScale = glm::vec3(kHuntMarkScale);
    mark->AddComponent<SpriteRenderer>(Sprite::Load("art/danger_mark.png"))->sortingOrder = GameSorting::kSigns;
    mark->SetActive(false);
    monster->huntMark = mark;
    if (WaypointIndicator* arrow = GameplayParts::DangerArrow(go)) monster->huntArrow = arrow->gameObject();
    go->SetActive(true);
    return go;
  });
}

void RegisterDummy() {
  Templates::Register(TemplateNames::kDummyBoss, [] {
    GameObject* go = Begin(TemplateNames::kDummyBoss, GameLayers::kDummy);
    // A solid kinematic body: characters bump into it, and their collision handler is what
    // makes it explode.
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->bodyType = RigidbodyType2D::Kinematic;
    rb->fixedRotation = true;
    auto* shape = go->AddComponent<CircleCollider2D>();
    shape->radius = kDummyRadius;
    Walker w = AddWalker(go, "skeletons/dummy.json", kDummyRepathSeconds);
    AddWalkerBehaviour<DummyBoss>(go, w, kDummySpeed);
    go->SetActive(true);
    return go;
  });
}

// The doctor and the captain drive their bodies through the characters' animation controller.
CharacterAnimationController* AddDrivenBody(GameObject* go, const char* skeleton, const char* firstAnimation) {
  auto* animation = go->AddComponent<CharacterAnimationController>();
  animation->skeleton = AddBody(go, skeleton, firstAnimation);
  return animation;
}

void RegisterDoctor() {
  Templates::Register(TemplateNames::kDoctorBoss, [] {
    GameObject* go = Begin(TemplateNames::kDoctorBoss, GameLayers::kMonster);
    CharacterAnimationController* animation = AddDrivenBody(go, "skeletons/doctor.json", "idle");
    AddRim(animation->skeleton.Get());
    auto* agent = go->AddComponent<PathAgent>();
    auto* setter = go->AddComponent<DestinationSetter>();
    CanvasBoss* bubble = GameplayParts::BuildBossBubble(&go->transform());
    auto* doctor = go->AddComponent<DoctorBoss>();
    doctor->skeDobbin = animation;
    doctor->moveSpeed = kDoctorSpeed;
    doctor->_aiPath = agent;
    doctor->_aiDestinationSetter = setter;
    doctor->canvasControl = bubble;
    // The circuit's points hang under a holder below the doctor, as a designer lays them out;
    // the doctor moves the holder out beside itself when it starts.
    auto* holder = GameObject::Create("PatrolPoints", &go->transform());
    constexpr float h = kDoctorCircuitHalfSide;
    const glm::vec2 corners[] = {{h, h}, {h, -h}, {-h, -h}, {-h, h}};
    for (int i = 0; i < 4; ++i) {
      auto* point = GameObject::Create("Point" + std::to_string(i), &holder->transform());
      point->transform().localPosition = glm::vec3(corners[i], 0.0f);
      doctor->listPoint.push_back(point);
    }
    go->SetActive(true);
    return go;
  });
}

void RegisterCaptain() {
  Templates::Register(TemplateNames::kCaptainWoggle, [] {
    GameObject* go = Begin(TemplateNames::kCaptainWoggle, GameLayers::kItem);
    go->tag = GameTags::kCaptainWoggle;
    CharacterAnimationController* animation = AddDrivenBody(go, "skeletons/captain.json", "idle1");
    AddSpeaker(go);
    auto* area = go->AddComponent<CircleCollider2D>();
    area->isTrigger = true;
    area->radius = kCaptainPickupRadius;
    auto* captain = go->AddComponent<BossCaptainWoggle>();
    captain->captainAnimation = animation;
    captain->timeIdle = kCaptainIdleSeconds;
    // The arrow to a captain still to be rescued; the level switches it with the goal.
    captain->waypoint = GameplayParts::GoalArrow(go, true, true);
    go->SetActive(true);
    return go;
  });
}

}  // namespace

namespace GameTemplates {

void RegisterMonsters() {
  RegisterMonster<BossTweezleBird>(kTweezleBird);
  RegisterMonster<BossGrundleWexley>(kGrundleWexley);
  RegisterMonster<BossQuillara>(kQuillara);
  RegisterMonster<BossKrankAI>(kKrankAI);
  RegisterDummy();
  RegisterDoctor();
  RegisterCaptain();
}

}  // namespace GameTemplates
