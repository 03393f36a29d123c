#pragma once

/// The named bosses; designer data that no behaviour reads.
enum class BossType {
  None = 0,
  Plonk = 1,
  Stretcha = 2,
  Kranklet = 3,
  TweezleBird = 4,
  GrundleWexley = 5,
  GrundleWexleyHand = 6,
  Quillara = 7,
  Creepmire = 8,
  Dobbin = 9,
  Rorrik = 10,
};
