/*
 * Latches a press, so OnActive stays quiet until Reset clears it.
 */
#include "game/props/ActiveButton.h"

void ActiveButton::Active() {
  if (_isActive) return;
  _isActive = true;
  OnActive.Invoke(_active);
}

void ActiveButton::Reset() {
  _isActive = false;
  OnReset.Invoke(_deactivated);
}
