// The door, cabinet, pipe and machine templates, as a level designer would put them together.
// Furniture is seen from the front and floors from above; everything is drawn at PropArt::kPixelsPerUnit.
#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/GameLayers.h"
#include "game/props/GameTags.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/FixRotation.h"
#include "game/props/Holepipe.h"
#include "game/props/Local2Rotation.h"
#include "game/props/LocalPointsMove.h"
#include "game/props/Machine.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/PropArt.h"
#include "game/scenes/TemplateNames.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioObjectController.h"

using namespace hush;

namespace {

// The doorway a door closes: two units wide in a half-unit wall, along the object's x axis. The
// panel slides into a pocket of the wall on the +x side.
constexpr float kDoorwayWidth = 2.0f;
constexpr float kWallThickness = 0.5f;
// Characters reach the door's use area a little before they touch the panel, from either side.
constexpr glm::vec2 kDoorAreaSize{2.4f, 2.2f};
// A cabinet stands on a footprint of 1.25 x 0.5 units; you can hide from anywhere in front of it.
constexpr glm::vec2 kCabinetFootprint{1.25f, 0.5f};
constexpr glm::vec2 kCabinetAreaSize{1.7f, 1.6f};
// A pipe mouth is 1.25 units across; stepping on its rim is enough to slip in.
constexpr float kPipeAreaRadius = 0.75f;

// Floor art under everything, furniture with the characters.
constexpr int kFloorOrder = -6;
constexpr int kFurnitureOrder = 0;

SpriteRenderer* Look(const char* name, Transform* parent, Sprite sprite, int order, glm::vec3 at = glm::vec3(0.0f)) {
  auto* go = GameObject::Create(name, parent);
  go->transform().localPosition = at;
  go->layer = GameLayers::kDecoration;
  auto* r = go->AddComponent<SpriteRenderer>(std::move(sprite));
  r->sortingOrder = order;
  return r;
}

GameObject* Point(const char* name, Transform* parent, glm::vec3 at) {
  auto* go = GameObject::Create(name, parent);
  go->transform().localPosition = at;
  return go;
}

// A speaker on the object for its own sounds, on the effects group so the sound switch mutes it,
// heard from where the prop stands (quieter far off, from its side).
AudioSource* Speaker(GameObject* go) {
  auto* source = go->AddComponent<AudioSource>();
  source->spatialBlend = 1.0f;
  if (const auto& mixer = AudioManager::MainMixer()) source->outputAudioMixerGroup = mixer->FindGroup("Vfx");
  return source;
}

GameObject* MakeDoor() {
  auto* go = GameObject::Create("Door");
  go->layer = GameLayers::kDoor;
  auto* door = go->AddComponent<Door>();
  Transform* t = &go->transform();
  Look("Track", t, PropArt::DoorTrack(), kFloorOrder, {kDoorwayWidth * 0.5f, 0.0f, 0.0f});
  door->door = Look("Panel", t, PropArt::DoorPanel(), kFurnitureOrder + 1)->gameObject();
  // Shut in the doorway, open in the pocket beside it (the horizontal arrangement).
  door->point1 = Point("Point1", t, {0.0f, 0.0f, 0.0f});
  door->point2 = Point("Point2", t, {kDoorwayWidth, 0.0f, 0.0f});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->size = {kDoorwayWidth, kWallThickness};
  door->myBox = box;
  door->audioSource = Speaker(go);
  auto* area = GameObject::Create("UseArea", t);
  area->tag = GameTags::kItemActivated;
  area->layer = GameLayers::kItem;
  auto* trigger = area->AddComponent<BoxCollider2D>();
  trigger->size = kDoorAreaSize;
  trigger->isTrigger = true;
  return go;
}

GameObject* MakeCabinet() {
  auto* go = GameObject::Create("Cabinet");
  go->tag = GameTags::kCabinet;
  go->layer = GameLayers::kItem;
  auto* cabinet = go->AddComponent<Cabinet>();
  Transform* t = &go->transform();
  cabinet->openCabinet = PropArt::CabinetOpen();
  cabinet->closeCabinet = PropArt::CabinetClosed();
  cabinet->sprDisplay = Look("Look", t, cabinet->openCabinet, kFurnitureOrder, {0.0f, -kCabinetFootprint.y * 0.5f, 0.0f});
  auto* trigger = go->AddComponent<BoxCollider2D>();
  trigger->size = kCabinetAreaSize;
  trigger->isTrigger = true;
  // The solid footprint sits on its own object so the use area keeps the "Cabinet" tag to itself.
  auto* body = GameObject::Create("Body", t);
  body->layer = GameLayers::kFurniture;
  auto* solid = body->AddComponent<BoxCollider2D>();
  solid->size = kCabinetFootprint;
  auto* audio = go->AddComponent<AudioObjectController>();
  audio->audioSource = Speaker(go);
  cabinet->audioControl = audio;
  return go;
}

GameObject* MakeHolepipe() {
  auto* go = GameObject::Create("Holepipe");
  go->tag = GameTags::kHolepipe;
  go->layer = GameLayers::kItem;
  auto* pipe = go->AddComponent<Holepipe>();
  Transform* t = &go->transform();
  pipe->openState = PropArt::PipeOpen();
  pipe->closeState = PropArt::PipeClosed();
  pipe->holepipe = Look("Look", t, pipe->openState, kFloorOrder + 1);
  Point("WayPoint", t, {0.0f, 0.0f, 0.0f});
  auto* trigger = go->AddComponent<CircleCollider2D>();
  trigger->radius = kPipeAreaRadius;
  trigger->isTrigger = true;
  auto* audio = go->AddComponent<AudioObjectController>();
  audio->audioSource = Speaker(go);
  pipe->audioController = audio;
  return go;
}

GameObject* MakeMachine() {
  auto* go = GameObject::Create("Machine");
  go->layer = GameLayers::kFurniture;
  auto* machine = go->AddComponent<Machine>();
  auto* box = go->AddComponent<BoxCollider2D>();
  box->size = {1.0f, 0.5f};
  machine->myBox = box;
  machine->audioSource = Speaker(go);
  return go;
}

// Decoration hangs over everything else in the room.
constexpr int kOverheadOrder = 30;
// A lamp sways a little either way, slowly, as if someone brushed it.
constexpr float kLampSwingDegrees = 14.0f;
constexpr float kLampSwingsPerSecond = 0.45f;
constexpr float kFanDegreesPerSecond = 120.0f;
// A balloon bobs round a small loop, barely faster than a breeze.
constexpr float kBalloonSpeed = 0.35f;

GameObject* MakeLamp() {
  auto* go = GameObject::Create("DecoLamp");
  go->layer = GameLayers::kDecoration;
  Look("Look", &go->transform(), PropArt::Lamp(), kOverheadOrder);
  auto* swing = go->AddComponent<Local2Rotation>();
  swing->rotation1 = {0.0f, 0.0f, -kLampSwingDegrees};
  swing->rotation2 = {0.0f, 0.0f, kLampSwingDegrees};
  swing->speed1 = swing->speed2 = kLampSwingsPerSecond;
  swing->typeScaleRotation1 = swing->typeScaleRotation2 = TweenScaleFunctions::TypeScale::SineEase;
  return go;
}

GameObject* MakeFan() {
  auto* go = GameObject::Create("DecoFan");
  go->layer = GameLayers::kDecoration;
  Look("Look", &go->transform(), PropArt::Fan(), kOverheadOrder);
  go->AddComponent<FixRotation>()->rotation = {0.0f, 0.0f, kFanDegreesPerSecond};
  return go;
}

GameObject* MakeBalloon() {
  auto* go = GameObject::Create("DecoBalloon");
  go->layer = GameLayers::kDecoration;
  Look("Look", &go->transform(), PropArt::Balloon(), kOverheadOrder);
  auto* drift = go->AddComponent<LocalPointsMove>();
  drift->points = {{0.0f, 0.0f, 0.0f}, {0.5f, 0.3f, 0.0f}, {0.2f, 0.7f, 0.0f}, {-0.4f, 0.4f, 0.0f}};
  drift->isClosed = true;
  drift->speedMove = kBalloonSpeed;
  drift->typeScaleMovement = TweenScaleFunctions::TypeScaleFunctions::SineEaseInOut;
  return go;
}

}  // namespace

namespace GameTemplates {

void RegisterProps() {
  Templates::Register(TemplateNames::kDoor, MakeDoor);
  Templates::Register(TemplateNames::kCabinet, MakeCabinet);
  Templates::Register(TemplateNames::kHolepipe, MakeHolepipe);
  Templates::Register(TemplateNames::kMachine, MakeMachine);
  Templates::Register(TemplateNames::kDecoLamp, MakeLamp);
  Templates::Register(TemplateNames::kDecoFan, MakeFan);
  Templates::Register(TemplateNames::kDecoBalloon, MakeBalloon);
}

}  // namespace GameTemplates
