#pragma once
#include <string>

#include "game/core/ModeGameType.h"

/// One entry of the mode catalogue, with its stored unlock flag and win and lose counts.
class ModeGame {
 public:
  ModeGameType modeGameType = ModeGameType::BabyBirdRescue;
  /// Art name of the mode's picture.
  std::string ModeIMG;
  /// Art name of the mode's second picture.
  std::string modeImgChallenge;
  /// Title on the mode's menu button.
  std::string ModeText;
  bool isUnlockFree = false;
  int crystalToUnlock = 1;
  bool isMostPlayer = false;
  /// Announced but not playable: while locked it can be neither bought nor started.
  bool isComingSoon = false;
  bool isSkipCheckUnlockFirst = false;
  /// A line under the title telling the player what the mode is about (menu only).
  std::string description;

  bool isUnlock = false;
  int coutWin = 0;
  int coutLose = 0;

  /// Reads the three stored keys.
  void Reload();
  /// Unlocks and stores "Mode" + name = 1.
  void Unlock();
  /// One more win, stored.
  void Win();
  /// One more loss, stored.
  void Lose();

  std::string UnlockKey() const { return "Mode" + ModeGameTypeName(modeGameType); }
  std::string WinKey() const { return UnlockKey() + "_win"; }
  std::string LoseKey() const { return UnlockKey() + "_lose"; }
};
