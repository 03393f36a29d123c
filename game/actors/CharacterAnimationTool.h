#pragma once
#include "game/actors/TrackEntryData.h"

/// A designer data asset holding one track entry; no behaviour.
struct CharacterAnimationTool {
  /// The track entry ("template" in the designer's data; a reserved word here).
  TrackEntryData template_;
};
