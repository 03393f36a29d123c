/*
 * Redraws a game mode's button from the mode's record and the player's crystal count. Reset first
 * settles the locked or unlocked look, then fills in the title, price, progress and win and lose
 * counts. Widgets left null are skipped. The values are read only during the call, so a later
 * change shows after the next Reset.
 */
#include "game/ui/ButtonSelectModeUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/DataValue.h"
#include "game/core/Root.h"
#include "game/core/ModeGame.h"
#include "game/core/Texts.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/ProgressBarTextUI.h"

namespace {
void SetShown(hush::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The parent is switched so that whatever surrounds the text goes with it; a display without a
// parent stands for itself.
hush::GameObject* ParentObject(DisplayUI* display) {
  if (!display) return nullptr;
  hush::Transform* parent = display->transform().parent();
  return parent ? parent->gameObject() : display->gameObject();
}
}  // namespace

void ButtonSelectModeUI::Reset(ModeGame* mode) {
  modeData = mode;
  if (!mode) return;
  DataValue* crystals = Root::CurrencyCrystal();
  int c = crystals ? crystals->Value() : 0;
  int p = mode->crystalToUnlock;
  bool locked = !mode->isUnlock;
  SetShown(lockMode, locked);
  SetShown(dimObj, !locked);
  if (locked) {
    if (mode->isComingSoon) {
      SetShown(ParentObject(unlockMsgDiamond), true);
      if (unlockProgressBarDiamond) unlockProgressBarDiamond->gameObject()->SetActive(false);
      if (unlockMsgDiamond) unlockMsgDiamond->ShowText("modes.comingSoon");
    } else {
      // With a price of 10, 4 crystals show the message and hide spendDiamond; from 10 crystals on
      // it is the other way round.
      SetShown(ParentObject(unlockMsgDiamond), c < p);
      if (spendDiamond) spendDiamond->gameObject()->SetActive(c >= p);
      if (unlockMsgDiamond) unlockMsgDiamond->ShowText("modes.unlockWith", {{"n", p}});
    }
  }
  std::string nameKey = "modes." + ModeGameTypeName(mode->modeGameType) + ".name";
  // A mode type without a name entry in the texts falls back to the mode's own ModeText.
  if (title) title->ShowText(Texts::Has(nameKey) ? nameKey : mode->ModeText);
  if (unlockProgressBarDiamond) {
    // A free price counts as fully owned rather than dividing by zero.
    unlockProgressBarDiamond->SetProgressionRaw(p > 0 ? static_cast<float>(c) / static_cast<float>(p) : 1.0f);
    unlockProgressBarDiamond->ShowText("modes.unlockProgress", {{"have", c}, {"need", p}});
  }
  if (spendDiamond) spendDiamond->ShowText("number", {{"n", p}});
  if (displayWinCount) displayWinCount->ShowText("number", {{"n", mode->coutWin}});
  if (displayLoseCount) displayLoseCount->ShowText("number", {{"n", mode->coutLose}});
}
