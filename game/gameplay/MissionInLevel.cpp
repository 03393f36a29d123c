#include "game/gameplay/MissionInLevel.h"

// Bodies to follow with the level goals. (OpenMission needs UIManager.OpenMissionTask, which the
// UI manager does not offer yet.)

void MissionInLevel::OpenMission() {}

void MissionInLevel::OpenMissionAi() {}

void MissionInLevel::CompleteMissionByAi() {}

void MissionInLevel::Complete() {}

void MissionInLevel::NotComplete() {}
