#pragma once

/// Registration of the object templates, one function per owner's source file. Each registers
/// the templates named in TemplateNames.h that belong to it.
namespace GameTemplates {

/// Every template below, in a fixed order.
void RegisterAll();

/// The pooled effect bursts (EffectTemplates.cpp).
void RegisterEffects();
/// The player and the companions (ActorTemplates.cpp).
void RegisterActors();
/// Monsters, bosses, dummies, the doctor and the captain (MonsterTemplates.cpp).
void RegisterMonsters();
/// Keys, the start point, mission points and the end point (GoalTemplates.cpp).
void RegisterGoals();
/// Doors, cabinets, pipes and the machine (PropTemplates.cpp).
void RegisterProps();
/// The destination marker and one layout per shipped level map (LevelTemplates.cpp).
void RegisterLevels();

}  // namespace GameTemplates
