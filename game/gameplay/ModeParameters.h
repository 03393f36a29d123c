#pragma once
#include <vector>

#include "engine/core/Templates.h"
#include "game/core/ModeId.h"

/// One entry of the level parameter table: the goal, the content and the layouts of a mode.
struct ModeParameters {
  /// Goal of the level.
  ModeId id = ModeId::BabyBird;
  /// Number of rescue companions to spawn.
  int targetCountAi = 0;
  /// Starting count-down value.
  int timerTotal = 0;
  /// Spawn the BossTweezleBird boss.
  bool ifTweezleBird = false;
  /// Spawn the BossGrundleWexley boss.
  bool ifGrundleWexley = false;
  /// Spawn the BossQuillara boss.
  bool ifQuillara = false;
  /// Monsters may drop dummy bosses during the run.
  bool ifDummyBoss = false;
  /// The level layout templates of this entry; one is picked at random.
  std::vector<hush::Template> levelsController;

  /// A layout drawn uniformly from levelsController (an empty template when there is none).
  hush::Template RandomLevel() const;
};
