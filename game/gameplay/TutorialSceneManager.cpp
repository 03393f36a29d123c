#include "game/gameplay/TutorialSceneManager.h"

// Body to follow with the tutorial scene.

void TutorialSceneManager::Start() {}

hush::Routine TutorialSceneManager::TutoLevel0() { co_return; }
