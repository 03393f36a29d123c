/*
 * Shows a followed level value as two captions and a bar. Init draws the present state and then
 * subscribes: a level change redraws everything at once, while a progression change only animates
 * the bar.
 */
#include "game/ui/LevelProgressUI.h"

#include <string>

#include "engine/core/Ref.h"
#include "game/core/DataValue.h"
#include "game/core/Texts.h"
#include "game/services/Precondition.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/ProgressBarUI.h"

void LevelProgressUI::Init(DataLevelValue* level) {
  Precondition::CheckNotNull(level);
  _level = level;
  SetTexts();
  // The handle turns the listeners into no-ops once this component is gone.
  hush::Ref<LevelProgressUI> self = this;
  level->OnProgressionChanged.Subscribe([self](float p) {
    if (self) self->UpdateProgression(p);
  });
  level->OnValueChanged.Subscribe([self](int value) {
    if (self) self->LevelChanged(value);
  });
}

void LevelProgressUI::SetTexts() {
  if (!_level) return;
  // The stored value counts from zero: a value of 0 shows 1 here and 2 as the next level.
  if (_currentLevelText) _currentLevelText->ShowText("menu.level", {{"n", _level->Value() + 1}});
  if (_nextLevelText) _nextLevelText->ShowText("menu.level", {{"n", _level->Value() + 2}});
  if (_progressBar) _progressBar->SetProgressionRaw(_level->Progression());
}

void LevelProgressUI::LevelChanged(int /*level*/) { SetTexts(); }

void LevelProgressUI::UpdateProgression(float progression) {
  if (_progressBar) _progressBar->SetProgression(progression);
}
