#include "game/core/ModeGame.h"

#include "engine/core/Settings.h"

using hush::Settings;

void ModeGame::Reload() {
  isUnlock = isUnlockFree || Settings::GetInt(UnlockKey(), 0) == 1;
  coutWin = Settings::GetInt(WinKey(), 0);
  coutLose = Settings::GetInt(LoseKey(), 0);
}

void ModeGame::Unlock() {
  isUnlock = true;
  Settings::SetInt(UnlockKey(), 1);
}

void ModeGame::Win() {
  ++coutWin;
  Settings::SetInt(WinKey(), coutWin);
}

void ModeGame::Lose() {
  ++coutLose;
  Settings::SetInt(LoseKey(), coutLose);
}
