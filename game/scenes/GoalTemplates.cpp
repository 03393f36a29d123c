// The key, start point, mission point and end point templates, as a level designer would put
// them together. Goal points lie on the floor; keys are birds sitting about the rooms.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/props/CharacterAnimationController.h"
#include "game/props/EndLevelPoint.h"
#include "game/gameplay/GameLayers.h"
#include "game/gameplay/GameSorting.h"
#include "game/props/GameTags.h"
#include "game/props/KeyLevel.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/PropArt.h"
#include "game/scenes/TemplateNames.h"
#include "game/scenes/UiKit.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

// A bird is picked up by walking into it.
constexpr float kKeyPickRadius = 0.45f;
// Delivering needs only a step onto the mat.
constexpr float kStartPointRadius = 1.1f;
constexpr glm::vec2 kMissionAreaSize{1.5f, 1.5f};
// Arrows at the screen edge: big enough for a thumb-sized glance on a phone.
constexpr float kArrowPixels = 96.0f;
// The mission marker floats above its pad and bobs, so an open mission reads from afar.
constexpr glm::vec3 kMissionMarkerAt{0.0f, 0.9f, 0.0f};
constexpr float kMissionBobUnits = 0.18f;
constexpr float kMissionBobSeconds = 0.7f;

constexpr int kMatOrder = -8;
constexpr int kSlotOrder = -7;
constexpr int kEffectOrder = 40;

SpriteRenderer* Look(const std::string& name, Transform* parent, Sprite sprite, int order, glm::vec2 at = {0, 0}) {
  auto* go = GameObject::Create(name, parent);
  go->layer = GameLayers::kDecoration;
  go->transform().localPosition = {at.x, at.y, 0.0f};
  auto* r = go->AddComponent<SpriteRenderer>(std::move(sprite));
  r->sortingOrder = order;
  return r;
}

ParticleSystem* Burst(GameObject* on, Color from, Color to, int count, bool loop) {
  ParticleSettings s;
  s.sprite = Sprite::Load("art/icon_star.png");
  s.burstCount = loop ? 0 : count;
  s.ratePerSecond = loop ? static_cast<float>(count) : 0.0f;
  s.loop = loop;
  s.durationSeconds = loop ? 1.0f : 0.1f;
  s.lifetimeMinSeconds = 0.5f;
  s.lifetimeMaxSeconds = 0.9f;
  s.speedMin = 1.0f;
  s.speedMax = 2.6f;
  s.startSize = 0.28f;
  s.endSize = 0.05f;
  s.startColor = from;
  s.endColor = to;
  s.spinDegreesPerSecond = 180.0f;
  s.drag = 1.5f;
  s.playOnAwake = loop;
  auto* fx = on->AddComponent<ParticleSystem>(s);
  fx->sortingOrder = kEffectOrder;
  return fx;
}

GameObject* MakeKey() {
  auto* go = GameObject::Create("KeyLevel");
  go->tag = GameTags::kItemPullDrag;
  go->layer = GameLayers::kItem;
  auto* key = go->AddComponent<KeyLevel>();
  auto* body = go->AddComponent<AnimatedSkeleton>();
  body->SetDataAsset("skeletons/bird.json");
  GameSorting::StandAmongActors(*body);
  body->SetAnimation("idle", true);
  auto* control = go->AddComponent<CharacterAnimationController>();
  control->skeleton = body;
  key->animationControl = control;
  auto* trigger = go->AddComponent<CircleCollider2D>();
  trigger->radius = kKeyPickRadius;
  trigger->isTrigger = true;
  key->waypoint = GameplayParts::GoalArrow(go, true, true);
  return go;
}

GameObject* MakeStartPoint() {
  auto* go = GameObject::Create("StartPoint");
  go->layer = GameLayers::kItem;
  auto* point = go->AddComponent<StartLevelPoint>();  // tags its own object at set-up
  Transform* t = &go->transform();
  point->target = Look("Mat", t, PropArt::StartMat(), kMatOrder)->gameObject();
  auto* slots = GameObject::Create("Slots", t);
  for (int id = 0; id < 6; ++id) {
    Look("Slot" + std::to_string(id), &slots->transform(), PropArt::StartSlot(id), kSlotOrder,
         PropArt::StartSlotPosition(id))
        ->gameObject()
        ->SetActive(false);
  }
  point->listPartPar = {slots};
  auto* gathering = Look("Gathering", t, PropArt::GatherMat(), kMatOrder)->gameObject();
  gathering->SetActive(false);
  point->targetGatheringPointWoggle = gathering;
  SpriteRenderer* gauge =
      Look("Gauge", &gathering->transform(), PropArt::GatherGauge(), 0, {0.0f, PropArt::GatherGaugeBottom()});
  gauge->size = {1.1f, 0.5f};  // the stub an empty gauge shows
  point->fillWoggleSpriteRender = gauge;
  point->collect = Burst(go, Color::FromHex(0xffd447), Color::FromHex(0xf59a3b, 0.0f), 24, false);
  auto* win = GameObject::Create("WinFx", t);
  Burst(win, Color::FromHex(0xfff4e0), Color::FromHex(0xf5b82e, 0.0f), 30, true);
  win->SetActive(false);
  point->vfxWinStartPoint = win;
  auto* trigger = go->AddComponent<CircleCollider2D>();
  trigger->radius = kStartPointRadius;
  trigger->isTrigger = true;
  // Shown by the level while something is carried.
  point->waypointArrow = GameplayParts::GoalArrow(go, true, false);
  return go;
}

GameObject* MakeMissionPoint() {
  auto* go = GameObject::Create("MissionPoint");
  go->tag = GameTags::kMission;
  go->layer = GameLayers::kItem;
  auto* mission = go->AddComponent<MissionInLevel>();
  Transform* t = &go->transform();
  // The pad looks like a task station, so in the bird and captain goals, where nothing can be
  // done on it, it would promise a task that never comes: it starts hidden as the marker does.
  mission->missionSprite = Look("Pad", t, PropArt::MissionPad(), kMatOrder);
  mission->missionSprite->gameObject()->SetActive(false);
  auto* marker = Look("Marker", t, Sprite::Load("art/icon_use_task.png", 160.0f), kEffectOrder,
                      {kMissionMarkerAt.x, kMissionMarkerAt.y});
  auto* bob = marker->gameObject()->AddComponent<TweenAnimation>();
  bob->kind = TweenAnimationKind::LocalMove;
  bob->endValue = {0.0f, kMissionBobUnits, 0.0f};
  bob->relative = true;
  bob->duration = kMissionBobSeconds;
  bob->ease = Ease::InOutSine;
  bob->loops = -1;
  bob->loopType = LoopType::Yoyo;
  auto* trigger = go->AddComponent<BoxCollider2D>();
  trigger->size = kMissionAreaSize;
  trigger->isTrigger = true;
  mission->myBox = trigger;
  // The bobbing marker is the mission's waypoint: it belongs to the mission goal alone, so it
  // starts hidden and the level shows it when missions are the goal. Its screen-edge arrow
  // follows it, pointing at it while it is shown and out of sight.
  mission->waypoint = marker->gameObject();
  marker->gameObject()->SetActive(false);
  if (WaypointIndicator* arrow = GameplayParts::GoalArrow(marker->gameObject(), true, true)) {
    mission->screenArrow = arrow->gameObject();
  }
  return go;
}

}  // namespace

namespace GameplayParts {

WaypointIndicator* GoalArrow(GameObject* target, bool hideOnScreen, bool active) {
  CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>();
  auto* screen = layer ? layer->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!screen) return nullptr;
  RectTransform* holder = UiKit::Group("Waypoint " + target->name, screen, {.size = {kArrowPixels, kArrowPixels}});
  UiKit::Icon("Arrow", holder, "goal_arrow", {.size = {kArrowPixels, kArrowPixels}});
  auto* arrow = holder->gameObject()->AddComponent<WaypointIndicator>();
  arrow->SetTarget(target);
  arrow->hideOnScreen = hideOnScreen;
  arrow->safeArea = ArrowSafeArea();
  holder->gameObject()->SetActive(active);
  return arrow;
}

}  // namespace GameplayParts

namespace GameTemplates {

void RegisterGoals() {
  Templates::Register(TemplateNames::kKeyLevel, MakeKey);
  Templates::Register(TemplateNames::kStartPoint, MakeStartPoint);
  Templates::Register(TemplateNames::kMissionPoint, MakeMissionPoint);
  Templates::Register(TemplateNames::kEndPoint, [] {
    auto* go = GameObject::Create("EndPoint");
    go->AddComponent<EndLevelPoint>();
    return go;
  });
}

}  // namespace GameTemplates
