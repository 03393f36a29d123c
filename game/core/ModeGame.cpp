#include "game/core/ModeGame.h"

#include <limits>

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

// A tally at the top of int stays there rather than wrapping to a negative count.
void ModeGame::Win() {
  if (coutWin < std::numeric_limits<int>::max()) ++coutWin;
  Settings::SetInt(WinKey(), coutWin);
}

void ModeGame::Lose() {
  if (coutLose < std::numeric_limits<int>::max()) ++coutLose;
  Settings::SetInt(LoseKey(), coutLose);
}
