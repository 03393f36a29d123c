#pragma once
#include <functional>
#include <string>

/// The four scenes of the game by build index, and the templates they instantiate.
namespace GameScenes {

constexpr int kStart = 0;
constexpr int kMenu = 1;
constexpr int kGameplay = 2;
constexpr int kTutorial = 3;

/// Registers the scenes and the effect templates with the engine.
void RegisterAll();

/// The start scene: the root with the game state, persistent values, UI manager and canvas
/// (with the loading screen), the audio manager, the ads controller and the start-up loader.
void BuildStart();
/// The menu scene.
void BuildMenu();
/// The gameplay scene: game controller and effects pool.
void BuildGameplay();
/// The tutorial scene.
void BuildTutorial();

/// Called (with the damaged file's name) when the start scene finds the game cannot start and
/// shows so instead of the menu: a run nobody watches ends there instead of waiting.
void WhenCannotStart(std::function<void(const std::string&)> handler);

}  // namespace GameScenes
