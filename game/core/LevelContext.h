#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ModeId.h"

class CameraTuto;
class GamePlayMenu;
class LevelController;
class TouchPad;

/// A level as the objects in it and the panels over it see it: the goal, the HUD and the
/// count-down they may ask about, and what they tell the level's rules, which stand above them
/// (a goal step done, a mission let go, a dummy boss wanted). The game controller holds one
/// (it is a LevelScope), answers its queries and subscribes to its events; nothing here calls
/// up. An object in a level reaches its level's context with Of(*this), so two levels can
/// stand side by side; what is not in a level (the session, the panels) takes the running level's,
/// which the session holds (Running()).
class LevelContext {
 public:
  /// The run's goal.
  std::function<ModeId()> goal;
  /// The in-level HUD, or null.
  std::function<GamePlayMenu*()> hud;
  /// Count-down seconds left.
  std::function<float()> countDownLeft;
  /// The level's player, or null.
  std::function<hush::Component*()> player;
  /// The level's registry of what is spawned in it (its layout's root), or null.
  std::function<LevelController*()> registry;
  /// The level's camera switcher; empty where the scene has none.
  hush::Ref<CameraTuto> cameras;
  /// The level's analog stick; empty where the scene has none.
  hush::Ref<TouchPad> touchPad;

  /// One goal step is complete (a mission's task, done by a companion or by the player).
  hush::Event<> taskEnded;
  /// The player's mission in the works is let go (its task panel closed).
  hush::Event<> missionLeft;
  /// The player's mission task was given up; it is offered again.
  hush::Event<> missionGivenUp;
  /// The last goal item arrived: the player has won (the win follows after a delay).
  hush::Event<> playerWon;
  /// A monster asks for a dummy boss that follows it.
  hush::Event<hush::Component*> dummyWanted;
  /// The run is won: every monster and character stops.
  hush::Event<> runWon;
  /// The player took a goal item to carry home: the arrows point at the start point.
  hush::Event<> goalCarried;
  /// The player carries no goal item any more: the arrows point at the items again.
  hush::Event<> goalDropped;
  /// The revive offer was taken: the player comes back.
  hush::Event<> playerRevived;
  /// The time-out offer was taken: more count-down time.
  hush::Event<> timeAdded;

  /// Whether the goal is the missions.
  bool MissionMode() const { return goal && goal() == ModeId::Mission; }
  /// The HUD, or null.
  GamePlayMenu* Hud() const { return hud ? hud() : nullptr; }
  /// The player, or null.
  hush::Component* Player() const { return player ? player() : nullptr; }
  /// The registry, or null.
  LevelController* Registry() const { return registry ? registry() : nullptr; }

  /// The context of the level component lives in: the nearest LevelScope above it, else the
  /// running level's (an object placed outside any level, as tests do), else null.
  static LevelContext* Of(const hush::Component& component);
  /// The running level's context (the newest level's, Session::Find<LevelScope>); null between
  /// levels.
  static LevelContext* Running();

  /// Seconds between the last goal step and the win.
  static constexpr float kWinDelaySeconds = 1.2f;
};

/// What holds a level's context, on the level's top object (the game controller is one); the
/// level's objects are below it.
class LevelScope : public hush::Component {
 public:
  LevelContext context;
};
