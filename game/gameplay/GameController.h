#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "game/core/GameManager.h"
#include "game/core/LevelContext.h"
#include "game/core/ModeId.h"
#include "game/gameplay/LevelRules.h"
#include "game/gameplay/ModeParameters.h"

class Enemy;
class GamePlayMenu;
class LevelController;
class Player0;

/// The gameplay scene's controller: loads the chosen mode's parameters, creates one of its level
/// layouts, spawns the player, the companions, the goal and the bosses, runs the count-down, counts
/// goal steps and starts the win. The running one (the newest) is the session's
/// (Session::Find<GameController>, and as Session::Find<LevelScope>).
class GameController : public LevelScope {
 public:
  using ModeId = ::ModeId;
  using ModeParameters = ::ModeParameters;

  /// Index into modeParameters chosen by GameManager.StartGame (GameManager::targetMode, kept
  /// with the session that chooses it); -1 uses this controller's own fields.
  static inline int& targetMode = GameManager::targetMode;


  /// Level parameters per target mode (entries 0 to 3 are used).
  std::vector<ModeParameters> modeParameters;
  /// The in-level HUD.
  hush::Ref<GamePlayMenu> gamePlayMenu;
  /// Goal of this run.
  ModeId idGame = ModeId::BabyBird;
  /// Companions to spawn.
  int targetCountAi = 5;
  /// Count-down value left, in count-down seconds.
  float timerTotal = 30.0f;
  /// Spawn bossTweezleBird.
  bool ifTweezleBird = false;
  /// Spawn bossGrundleWexley.
  bool ifGrundleWexley = false;
  /// Spawn bossQuillara.
  bool ifQuillara = false;
  /// Allow dummy bosses (SpawnDummy).
  bool ifDummyBoss = false;
  /// Level layout to create.
  hush::Template levelControllerPref;
  /// The player (Player0).
  hush::Template playerPref;
  /// A rescue companion (PlayerAI).
  hush::Template aiPref;
  /// A level key (KeyLevel).
  hush::Template keyLevel;
  hush::Template bossTweezleBird;
  hush::Template bossGrundleWexley;
  hush::Template bossQuillara;
  /// A captain to collect (BossCaptainWoggle).
  hush::Template captainWoggle;
  /// A dummy boss (DummyBoss).
  hush::Template dummyBossEnemy;
  /// The level layout created for this run.
  hush::Ref<LevelController> levelController;
  /// The spawned player.
  hush::Ref<Player0> player;
  /// The rules over the level's registry (goal start, waypoints, the stop at the end).
  LevelRules rules{context, *this};
  /// Not one of the designer's fields: the layout used when every layout of the entry is broken
  /// (our safety net, so a run never starts without a level).
  hush::Template fallbackLevelPref;
  /// Not one of the designer's fields: the scene sets its run up itself (the tutorial). The
  /// controller then keeps its own fields whatever targetMode says, creates only its own layout
  /// (or the fallback), and spawns no goal: the scene places it.
  bool sceneSetsGoal = false;
  /// Not one of the designer's fields: whether the level has a count-down at all (the tutorial
  /// has none: it teaches without hurry, and its clock stands still).
  bool countDown = true;

  /// Whether the goal is the missions.
  bool ifMissionMode() const { return idGame == ModeId::Mission; }
  /// Whether the goal is the captains.
  bool ifCaptainWoggle() const { return idGame == ModeId::CaptainWoggle; }

  /// Answers its level context's queries and events.
  GameController();
  /// Becomes the session's running level.
  void Awake() override;
  /// Starts the start routine.
  void Start() override;
  /// The count-down.
  void Update() override;
  /// Stops being the running level.
  void OnDestroy() override;

  /// Copies parameter entry id into the tuning fields and picks one of its layouts.
  void LoadParameters(int id);
  /// One goal step is complete; the last one starts the win.
  void EndTask();
  /// 15 more seconds after the time-out offer was taken.
  void AddTime();
  /// The player comes back after the revive offer was taken.
  void RevivePlayer();
  /// Asks the level for a dummy boss following parent, when this run allows dummies.
  void SpawnDummy(Enemy* parent);

  /// Count-down seconds AddTime gives.
  static constexpr float kExtraTimeSeconds = 15.0f;
  /// The count-down runs at this fraction of real time.
  static constexpr float kCountDownRate = 0.9f;
  /// Seconds between the last goal step and GameManager.GameWin.
  static constexpr float kWinDelaySeconds = LevelContext::kWinDelaySeconds;

  /// The player's mission in the works, if its task was left unfinished, is open again and
  /// offered on the use button (after a revive, extra time, or its task panel closed).
  void ReofferMission();

 private:
  LevelController* CreateLevel();
  hush::Routine RunStart();
  hush::Routine RunWin();
};
