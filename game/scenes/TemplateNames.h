#pragma once
#include <string>
#include <string_view>

#include "game/gameplay/LevelMapNames.h"

/// The names of every object template the gameplay and tutorial scenes instantiate. A level
/// map's objects are placed as the template named by their class, so a map object of class
/// "Door" becomes a copy of kDoor. Each owner registers their templates in their own source
/// (ActorTemplates.cpp, MonsterTemplates.cpp, GoalTemplates.cpp, PropTemplates.cpp,
/// LevelTemplates.cpp, EffectTemplates.cpp).
namespace TemplateNames {

// Characters (ActorTemplates.cpp).
/// The player: Player0 with its body, collider and trigger area.
inline constexpr const char* kPlayer = "Player";
/// A rescue companion: PlayerAI with its path agent and destination setter.
inline constexpr const char* kCompanion = "Companion";

// Monsters and bosses (MonsterTemplates.cpp).
inline constexpr const char* kBossTweezleBird = "BossTweezleBird";
inline constexpr const char* kBossGrundleWexley = "BossGrundleWexley";
inline constexpr const char* kBossQuillara = "BossQuillara";
inline constexpr const char* kBossKrankAI = "BossKrankAI";
/// A boss dummy, on the "Dummy" layer.
inline constexpr const char* kDummyBoss = "DummyBoss";
/// The patrolling doctor.
inline constexpr const char* kDoctorBoss = "DoctorBoss";
/// A captive captain (BossCaptainWoggle), tagged "CaptainWoggle".
inline constexpr const char* kCaptainWoggle = "CaptainWoggle";

// Level goals (GoalTemplates.cpp).
/// A level key (a bird), tagged "ItemPullDrag".
inline constexpr const char* kKeyLevel = "KeyLevel";
/// The start point (StartLevelPoint), where keys and captains are delivered.
inline constexpr const char* kStartPoint = "StartPoint";
/// A mission point (MissionInLevel), tagged "Mission".
inline constexpr const char* kMissionPoint = "MissionPoint";
/// The data-only end point.
inline constexpr const char* kEndPoint = "EndPoint";

// Level props (PropTemplates.cpp).
/// A sliding door across a two-unit gap of a wall, its panel along the object's x axis.
inline constexpr const char* kDoor = "Door";
/// A cabinet to hide in, tagged "Cabinet".
inline constexpr const char* kCabinet = "Cabinet";
/// A pipe opening to hide in, tagged "Holepipe".
inline constexpr const char* kHolepipe = "Holepipe";
/// The data-only machine prop.
inline constexpr const char* kMachine = "Machine";
/// Decoration that moves by itself: a lamp swinging on its cord (the object is the cord's top),
/// a ceiling fan turning, a balloon drifting round a small loop.
inline constexpr const char* kDecoLamp = "DecoLamp";
inline constexpr const char* kDecoFan = "DecoFan";
inline constexpr const char* kDecoBalloon = "DecoBalloon";

// Level structure (LevelTemplates.cpp).
/// A destination marker: an empty object whose position is one AI actor's path destination.
inline constexpr const char* kDestinationMarker = "DestinationMarker";
/// The template of the layout built from assets/levels/<mapStem>.tmj ("Level/<mapStem>").
inline std::string LevelLayout(std::string_view mapStem) { return LevelMapNames::TemplateName(mapStem); }
/// The layout used when every map of a parameter entry is broken: one plain room, built in code.
inline constexpr const char* kFallbackLevel = "Level/fallback";

// Effects (EffectTemplates.cpp): the seven pooled bursts.
inline constexpr const char* kFxHit = "FxHit";
inline constexpr const char* kFxBlood = "FxBlood";
inline constexpr const char* kFxFirework = "FxFirework";
inline constexpr const char* kFxRainbow = "FxRainbow";
inline constexpr const char* kFxImpactWait = "FxImpactWait";
inline constexpr const char* kFxImpact = "FxImpact";
inline constexpr const char* kFxSmoke = "FxSmoke";

}  // namespace TemplateNames
