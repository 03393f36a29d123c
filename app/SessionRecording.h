#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Settings.h"

/// What a recording (--record) keeps about the run it was made in, written as comment lines at
/// the top of the input script, so that --input-script replays it in the same world: the build,
/// the seed, the screen size, the options that shape the world, the stored values the data
/// folder started with and the local clock at the start.
struct SessionRecording {
  std::string build;
  std::string seed;
  std::string size;
  std::vector<std::string> options;
  std::map<std::string, hush::Settings::Value> stored;
  int64_t clockTicks = 0;

  /// This build's name, as a recording names the build it was made by.
  static std::string ThisBuild();
  /// The header lines of a recording made now (InputRecorder::Open writes them).
  std::vector<std::string> HeaderLines() const;
  /// Reads the header of an input script. False for a plain script (no header); a header that
  /// cannot be read gets one error line naming the file and the line, and error is set.
  static bool Read(const std::string& path, SessionRecording& out, bool& error);

  /// Sets up the data folder a replay plays on: dir when given (the recorded values are written
  /// there when it holds none of its own; values of its own are kept, with one line saying the
  /// replay may drift), else a new temporary folder that is returned in dir and removed by
  /// RemoveScratchFolder. False with one error line when no folder can be had.
  bool PrepareDataFolder(std::string& dir, bool& scratch) const;
  /// Removes a temporary data folder made by PrepareDataFolder.
  static void RemoveScratchFolder(const std::string& dir);
  /// Makes the local clock start where the recorded one did and run with the game's own time,
  /// so stamps and waits come out the same in a recording and its replay.
  void RunClockFromStart() const;
};
