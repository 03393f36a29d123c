// The level benchmarks: whole gameplay frames on the shipped layouts.
#include "bench/level/LevelFrameBench.h"
#include "engine/core/Log.h"

int main() {
  hush::Log::SetConsoleEnabled(false);
  return ReportLevelFrameFigures() ? 0 : 1;
}
