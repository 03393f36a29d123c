#include "game/gameplay/LevelControler.h"

void LevelControler::Awake() { instance = this; }

void LevelControler::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LevelControler::StopAll() { stopped = true; }
