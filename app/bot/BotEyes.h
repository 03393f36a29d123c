#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/bot/BotSight.h"
#include "engine/core/Ref.h"

namespace hush {
class GameObject;
class RectTransform;
class WaypointIndicator;
}  // namespace hush
class ButtonUI;
class Character;
class Door;
class DummyBoss;
class Enemy;
class ICabinet;
class KeyLevel;
class BossCaptainWoggle;
class MissionInLevel;
class PanelUI;
class StartLevelPoint;
class UIManager;

/// The automatic player's eyes: reads the screen as a person sees it. In a level that is what
/// lies inside the camera's view, the arrows on the screen's edge and the heads-up layer; over
/// it, the open panels with their buttons; in the menu, the mode cards and the counters. It
/// never reports a thing outside the view, nor a flag the screen does not show.
class BotEyes {
 public:
  /// Reads the screen now; `now` is the reader's clock in real seconds (it runs on under an ad
  /// that freezes the game's clocks).
  Sight Look(double now);
  /// Forgets what it learnt of the scene (a new scene has loaded).
  void Forget();

  /// Screen pixels (top-left origin) of the middle of a UI rectangle.
  static glm::vec2 ScreenCenter(const hush::RectTransform* rect);
  /// Whether a tap at a screen point reaches this object (or something below it) first.
  static bool ReachesFirst(glm::vec2 screen, const hush::GameObject* object);
  /// A button as a person sees it: where it is, whether a tap there reaches it.
  static ButtonSight SeeButton(const ButtonUI* button);

 private:
  void LookAtLevel(Sight& sight, double now);
  void LookAtPanels(Sight& sight, double now);
  void LookAtMenu(Sight& sight);
  void RefreshCandidates(double now);
  static UIManager* Manager();

  // What the level holds that could come into view, gathered again every now and then
  // (things come and go: dummies, carried birds); the view decides what is seen.
  std::vector<hush::Ref<KeyLevel>> keys_;
  std::vector<hush::Ref<BossCaptainWoggle>> captains_;
  std::vector<hush::Ref<MissionInLevel>> missions_;
  std::vector<hush::Ref<StartLevelPoint>> startPoints_;
  std::vector<hush::Ref<Enemy>> monsters_;
  std::vector<hush::Ref<Enemy>> sceneMonsters_;
  std::vector<hush::Ref<DummyBoss>> dummies_;
  std::vector<hush::Ref<ICabinet>> hidingPlaces_;
  std::vector<hush::Ref<Door>> doors_;
  std::vector<hush::Ref<Character>> companions_;
  std::vector<hush::Ref<hush::WaypointIndicator>> arrows_;
  int candidatesScene_ = -1;
  double candidatesAt_ = -1.0;
  double fullGatherAt_ = -1.0;
  // When each open panel was first seen open.
  std::vector<std::pair<hush::Ref<PanelUI>, double>> panelsSeen_;
};
