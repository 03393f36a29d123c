#include "game/gameplay/GameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/GridGraph.h"
#include "engine/render/VirtualCamera.h"
#include "game/actors/Enemy.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/props/CameraTuto.h"
#include "game/actors/LevelController.h"
#include "game/actors/Spawning.h"
#include "game/props/MissionInLevel.h"
#include "game/props/GamePlayMenu.h"
#include "game/gameplay/StartView.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

GameController::GameController() {
  context.goal = [this] { return idGame; };
  context.hud = [this] { return gamePlayMenu.Get(); };
  context.countDownLeft = [this] { return timerTotal; };
  context.player = [this]() -> hush::Component* { return player.Get(); };
  context.registry = [this] { return levelController.Get(); };
  context.taskEnded.Subscribe([this] { EndTask(); });
  context.missionLeft.Subscribe([this] {
    if (player) player->listMission = nullptr;
  });
  context.missionGivenUp.Subscribe([this] { ReofferMission(); });
  context.playerWon.Subscribe([this] {
    if (player) player->isWin = true;
  });
  context.dummyWanted.Subscribe([this](hush::Component* monster) { SpawnDummy(dynamic_cast<Enemy*>(monster)); });
  context.playerRevived.Subscribe([this] { RevivePlayer(); });
  context.timeAdded.Subscribe([this] { AddTime(); });
}

void GameController::Awake() {
  Session::Put<LevelScope>(this);
  Session::Put(this);
}

void GameController::Start() { StartRoutine(RunStart()); }

void GameController::OnDestroy() {
  Session::Release<LevelScope>(this);
  Session::Release(this);
}

void GameController::LoadParameters(int id) {
  if (id < 0 || id >= static_cast<int>(modeParameters.size())) {
    hush::Log::Error("GameController: no level parameters for target mode " + std::to_string(id) +
                     " (the table has " + std::to_string(modeParameters.size()) + " entries)");
    return;
  }
  const ModeParameters& p = modeParameters[static_cast<size_t>(id)];
  idGame = p.id;
  targetCountAi = p.targetCountAi;
  timerTotal = static_cast<float>(p.timerTotal);
  ifTweezleBird = p.ifTweezleBird;
  ifGrundleWexley = p.ifGrundleWexley;
  ifQuillara = p.ifQuillara;
  ifDummyBoss = p.ifDummyBoss;
  levelControllerPref = p.RandomLevel();
}

LevelController* GameController::CreateLevel() {
  // The chosen layout first; if its map is broken (its one error line is already in the log),
  // the entry's other layouts in random order, then the built-in layout that always works. The
  // others are shuffled only once the chosen one has failed, so that how many layouts an entry
  // lists does not move the seeded world of a level that builds.
  auto build = [this](const hush::Template& t) -> LevelController* {
    if (t.name.empty()) return nullptr;
    hush::GameObject* go = hush::Instantiate(t, &transform());
    if (!go) return nullptr;
    if (auto* level = go->GetComponent<LevelController>()) return level;
    hush::Log::Error("GameController: template \"" + t.name + "\" has no LevelController on its root");
    hush::Destroy(go);
    return nullptr;
  };
  if (LevelController* level = build(levelControllerPref)) return level;
  std::vector<hush::Template> choices;
  if (!sceneSetsGoal && targetMode >= 0 && targetMode < static_cast<int>(modeParameters.size())) {
    for (const hush::Template& t : modeParameters[static_cast<size_t>(targetMode)].levelsController) {
      if (t.name != levelControllerPref.name) choices.push_back(t);
    }
    for (size_t i = choices.size(); i > 1; --i) {
      std::swap(choices[i - 1], choices[static_cast<size_t>(hush::Random::Range(0, static_cast<int>(i)))]);
    }
  }
  if (!fallbackLevelPref.name.empty()) choices.push_back(fallbackLevelPref);
  for (const hush::Template& t : choices) {
    if (LevelController* level = build(t)) return level;
  }
  return nullptr;
}

hush::Routine GameController::RunStart() {
  if (targetMode != -1 && !sceneSetsGoal) LoadParameters(targetMode);
  levelController = CreateLevel();
  CameraTuto* cameras = context.cameras.Get();
  if (cameras && levelController && levelController->gridPath) {
    // The grid covers the whole map.
    const hush::GridGraph& grid = *levelController->gridPath;
    glm::vec2 size = glm::vec2(grid.width, grid.depth) * grid.nodeSize;
    glm::vec2 centre = grid.transform().position2D() + grid.center;
    cameras->ConfineMainCamera({centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, size.x, size.y});
  }
  // Until the player exists (and takes the camera itself) the view waits where it will appear.
  if (cameras && levelController && levelController->characterPoint) {
    cameras->MainTargetCamera(&levelController->characterPoint->transform());
  }
  // The layout scans its grid and sets up its start point in these two frames, so nothing is
  // placed before the walkable cells are known.
  co_await hush::NextFrame{};
  co_await hush::NextFrame{};
  LevelController* level = levelController.Get();
  if (!level) co_return;
  player = AddPlayer(*level, playerPref);
  if (Player0* p = player.Get(); p && !sceneSetsGoal) p->spareSeconds = Player0::kStartGraceSeconds;
  AddAi(*level, aiPref, targetCountAi);
  if (!sceneSetsGoal) {
    switch (idGame) {
      case ModeId::BabyBird: rules.StartBirds(keyLevel); break;
      case ModeId::Mission: rules.StartMissions(); break;
      case ModeId::CaptainWoggle: rules.StartCaptains(captainWoggle); break;
    }
  }
  if (ifTweezleBird) AddMonster(*level, bossTweezleBird);
  if (ifGrundleWexley) AddMonster(*level, bossGrundleWexley);
  if (ifQuillara) AddMonster(*level, bossQuillara);
  if (GamePlayMenu* hud = gamePlayMenu.Get()) {
    hud->Init(static_cast<int>(idGame));
    hud->UpdateTimer(timerTotal);
  }
  if (sceneSetsGoal) co_return;  // the scene placed its goals where they teach
  // Nothing to find starts under the HUD: the first view is framed, and a goal placed at random
  // that it still shows under the HUD goes elsewhere, in the frame the loading screen lifts,
  // before anyone has seen it.
  while (UIManager::LoadingScreenUp()) co_await hush::NextFrame{};
  LevelController* shown = levelController.Get();
  CameraTuto* switcher = context.cameras.Get();  // looked up again: frames have passed
  hush::VirtualCamera* follow = switcher ? switcher->mainCameraVirtual.Get() : nullptr;
  if (shown && follow && player) StartView::FrameTheStart(*shown, *follow, *player->gameObject());
}

void GameController::Update() {
  Player0* p = player.Get();
  if (!countDown || !p || !(timerTotal > 0.0f) || p->isDead || p->isWin) return;
  // The clock starts when the player first sees the level, not under the loading screen.
  if (UIManager::LoadingScreenUp()) return;
  timerTotal -= kCountDownRate * hush::Time::deltaTime;
  if (GamePlayMenu* hud = gamePlayMenu.Get()) hud->UpdateTimer(timerTotal);
  if (timerTotal < 0.0f && Root::initDone) {
    // The count stops here (the player counts as dead) until extra time is given.
    p->isDead = true;
    if (UIManager* ui = Root::UIManager()) ui->OpenTimeOut();
  }
}

void GameController::EndTask() {
  GamePlayMenu* hud = gamePlayMenu.Get();
  if (!hud) return;
  hud->UpdateComplete();
  if (hud->_countComplete != hud->_total) return;
  if (CameraTuto* cameras = context.cameras.Get(); cameras && player) cameras->ActiveTargetCamera(&player->transform());
  if (Root::initDone) StartRoutine(RunWin());
}

hush::Routine GameController::RunWin() {
  // Set before the delay, so the clock cannot run out between the last step and GameWin.
  if (player) player->isWin = true;
  co_await hush::Seconds{kWinDelaySeconds};
  if (GameManager* gm = Root::GameManager()) gm->GameWin();
}

void GameController::AddTime() {
  timerTotal += kExtraTimeSeconds;
  if (player) player->isDead = false;
  if (GamePlayMenu* hud = gamePlayMenu.Get()) hud->UpdateTimer(timerTotal);
  ReofferMission();
}

void GameController::RevivePlayer() {
  if (player) player->Revive();
  ReofferMission();
}

void GameController::ReofferMission() {
  Player0* p = player.Get();
  if (!p) return;
  MissionInLevel* mission = p->listMission.Get();
  if (!mission || !mission->waiting || mission->completed) return;
  mission->NotComplete();
  p->TryOpen(mission);
  p->listMission.Reset();
}

void GameController::SpawnDummy(Enemy* parent) {
  if (ifDummyBoss && levelController) AddDummyBoss(*levelController, dummyBossEnemy, parent);
}
