/*
 * Runs one level from loading to win. Start launches RunStart, which copies the chosen parameters,
 * creates a layout, waits two frames and then spawns everything through the LevelControler. After
 * that Update counts timerTotale down, while EndTask passes each finished goal step to the HUD and
 * starts RunWin on the last one. The player's isDead and isWin flags are the shared switch: either
 * one halts the clock, and AddTime clears isDead to let it run again.
 */
#include "game/gameplay/GameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/GridGraph.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/gameplay/CameraTuto.h"
#include "game/gameplay/LevelControler.h"
#include "game/gameplay/MissionInLevel.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/UIManager.h"

void GameController::Awake() { gameController = this; }

void GameController::Start() { StartRoutine(RunStart()); }

// A newer controller may already have taken the pointer in its Awake before the old one is
// destroyed; the comparison keeps that newer value.
void GameController::OnDestroy() {
  if (gameController == this) gameController = nullptr;
}

// An id outside the table changes nothing: the error is logged and the run goes on with the values
// the fields already had.
void GameController::LoadParametre(int id) {
  if (id < 0 || id >= static_cast<int>(parametrModes.size())) {
    hush::Log::Error("GameController: no level parameters for target mode " + std::to_string(id) +
                     " (the table has " + std::to_string(parametrModes.size()) + " entries)");
    return;
  }
  const ParametrMode& p = parametrModes[static_cast<size_t>(id)];
  idGame = p.id;
  targetCountAi = p.targetCountAi;
  timerTotale = static_cast<float>(p.timerTotale);
  ifTweezleBird = p.ifTweezleBird;
  ifGrndleWexley = p.ifGrndleWexley;
  ifQuillara = p.ifQuillara;
  ifDammyBoss = p.ifDammyBoss;
  levelControlerPref = p.RandomLevel();
}

// Returns the first layout that can be created and carries a LevelControler on its root, or null
// when every choice fails; RunStart then ends without spawning.
LevelControler* GameController::CreateLevel() {
  // The chosen layout first; if its map is broken (its one error line is already in the log),
  // the entry's other layouts in random order, then the built-in layout that always works.
  std::vector<hush::Template> choices{levelControlerPref};
  if (!sceneSetsGoal && targetMode >= 0 && targetMode < static_cast<int>(parametrModes.size())) {
    std::vector<hush::Template> others;
    for (const hush::Template& t : parametrModes[static_cast<size_t>(targetMode)].levelsControler) {
      // Compared by name, so a layout the entry lists twice is not tried again after it was chosen
      // and failed.
      if (t.name != levelControlerPref.name) others.push_back(t);
    }
    // Shuffles in place from the back. With three others, i = 3 swaps slot 2 with one of slots 0
    // to 2, then i = 2 swaps slot 1 with slot 0 or 1.
    for (size_t i = others.size(); i > 1; --i) {
      std::swap(others[i - 1], others[static_cast<size_t>(hush::Random::Range(0, static_cast<int>(i)))]);
    }
    choices.insert(choices.end(), others.begin(), others.end());
  }
  if (!fallbackLevelPref.name.empty()) choices.push_back(fallbackLevelPref);
  for (const hush::Template& t : choices) {
    if (t.name.empty()) continue;
    hush::GameObject* go = hush::Instantiate(t, &transform());
    if (!go) continue;
    if (auto* level = go->GetComponent<LevelControler>()) return level;
    hush::Log::Error("GameController: template \"" + t.name + "\" has no LevelControler on its root");
    // The unusable object is removed before the next choice is tried, so it does not stay in the
    // scene beside the real level.
    hush::Destroy(go);
  }
  return nullptr;
}

hush::Routine GameController::RunStart() {
  if (targetMode != -1 && !sceneSetsGoal) LoadParametre(targetMode);
  levelControler = CreateLevel();
  if (CameraTuto::instance && levelControler && levelControler->grid_Path) {
    // The grid covers the whole map.
    const hush::GridGraph& grid = *levelControler->grid_Path;
    // Cells times node size gives world size, and the rectangle starts half of it below and left
    // of the centre. A grid of 20 by 10 cells of 2 units centred at (20, 10) gives {0, 0, 40, 20}.
    glm::vec2 size = glm::vec2(grid.width, grid.depth) * grid.nodeSize;
    glm::vec2 centre = grid.transform().position2D() + grid.center;
    CameraTuto::instance->ConfineMainCamera({centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, size.x, size.y});
  }
  // Until the player exists (and takes the camera itself) the view waits where it will appear.
  if (CameraTuto::instance && levelControler && levelControler->character_point) {
    CameraTuto::instance->MainTargetCamera(&levelControler->character_point->transform());
  }
  // The layout scans its grid and sets up its start point in these two frames, so nothing is
  // placed before the walkable cells are known.
  co_await hush::NextFrame{};
  co_await hush::NextFrame{};
  // Read again after the wait, because the layout can have been destroyed during those two frames.
  LevelControler* level = levelControler.Get();
  if (!level) co_return;
  // Has to come before the goal is spawned: the level reaches the HUD and the goal mode through
  // this reference.
  level->gameControl = this;
  player = level->AddPlayer(playerPref);
  level->AddAi(aiPref, targetCountAi);
  if (!sceneSetsGoal) {
    switch (idGame) {
      case ModeId::BabyBird: level->AddKeyLevel(keyLevel); break;
      case ModeId::Missioin: level->MissionModeEnable(); break;
      case ModeId::CaptainWoggle: level->AddWoggleLevel(captainWoggle); break;
    }
  }
  if (ifTweezleBird) level->AddMonster(bossTweezleBird);
  if (ifGrndleWexley) level->AddMonster(bossGrundleWexley);
  if (ifQuillara) level->AddMonster(bossQuillara);
  // Shows the starting time at once; Update does not refresh it while the loading screen is up.
  if (GamePlayMenu* hud = gamePlayMenu.Get()) {
    hud->Init(static_cast<int>(idGame));
    hud->UpdateTimer(timerTotale);
  }
}

void GameController::Update() {
  Player0* p = player.Get();
  // A run whose timer starts at zero or below is never counted down and so never times out.
  if (!p || !(timerTotale > 0.0f) || p->isDead || p->isWin) return;
  // The clock starts when the player first sees the level, not under the loading screen.
  if (UIManager::LoadingScreenUp()) return;
  // At a rate of 0.9, a timer of 30 lasts about 33.3 real seconds.
  timerTotale -= kCountDownRate * hush::Time::deltaTime;
  if (GamePlayMenu* hud = gamePlayMenu.Get()) hud->UpdateTimer(timerTotale);
  if (timerTotale < 0.0f && Root::initDone) {
    // The count stops here (the player counts as dead) until extra time is given.
    p->isDead = true;
    if (UIManager* ui = Root::UIManager()) ui->OpenTimeOut();
  }
}

// The HUD holds the tally, so a step is first added there and then compared with the total;
// without a HUD no win starts.
void GameController::EndTask() {
  GamePlayMenu* hud = gamePlayMenu.Get();
  if (!hud) return;
  hud->UpdateCoplete();
  if (hud->_coutComplet != hud->_totale) return;
  if (CameraTuto::instance && player) CameraTuto::instance->ActiveTargetCamera(&player->transform());
  if (Root::initDone) StartRoutine(RunWin());
}

hush::Routine GameController::RunWin() {
  // Set before the delay, so the clock cannot run out between the last step and GameWin.
  if (player) player->isWin = true;
  co_await hush::Seconds{kWinDelaySeconds};
  if (GameManager* gm = Root::GameManager()) gm->GameWin();
}

// Adds to what is left, which is slightly below zero after a time-out: -0.01 becomes 14.99.
// Clearing isDead is what lets Update count again.
void GameController::AddTime() {
  timerTotale += kExtraTimeSeconds;
  if (player) player->isDead = false;
  if (GamePlayMenu* hud = gamePlayMenu.Get()) hud->UpdateTimer(timerTotale);
  ReofferMission();
}

void GameController::RevivePlayer() {
  if (player) player->Revive();
  ReofferMission();
}

void GameController::ReofferMission() {
  Player0* p = player.Get();
  if (!p) return;
  MissionInLevel* mission = p->lstMission.Get();
  if (!mission || !mission->waiting || mission->completed) return;
  // The mission is put back to its unfinished state before it is offered. Forgetting it afterwards
  // keeps a second call from offering it again.
  mission->NotComplete();
  p->TryOpen(mission);
  p->lstMission.Reset();
}

void GameController::SpawnDummy(Enemy* parent) {
  if (ifDammyBoss && levelControler) levelControler->AddDamyBoss(dammyBossEnemy, parent);
}

void GameController::StopAllPlayerAndMonster() {
  if (levelControler) levelControler->StopAll();
}
