// The level benchmarks: building the largest shipped layout from its map, and whole gameplay
// frames on the shipped layouts.
#include "bench/level/LevelFrameBench.h"
#include "bench/level/LevelLoadBench.h"
#include "engine/core/Log.h"

int main() {
  hush::Log::SetConsoleEnabled(false);
  bool ok = ReportLevelLoadFigures();
  ok = ReportLevelFrameFigures() && ok;
  return ok ? 0 : 1;
}
