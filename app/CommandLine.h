#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ads/AdNetworkOptions.h"
#include "engine/platform/App.h"

/// Everything the command line can ask of one run of the game.
struct GameOptions {
  hush::AppOptions app;
  uint64_t seed = 0;
  bool seeded = false;
  std::string dataDir;
  bool sandbox = false;
  std::string sandboxSample;
  bool offline = false;
  std::string openPanel;
  long playMode = -1;
  std::string stateOut;
  hush::AdNetworkOptions ads;
  long autoplayRuns = 0;
  std::string reportPath;
  std::string heatmapPath;
  std::string recordPath;
  std::string mapPath;
  /// --lang: the language of this run (empty: the stored or the system's).
  std::string language;
};

/// The game's command-line options, kept in one table from which the parser, its refusals and
/// --help all come, so a new option is one row and the help can never forget it.
namespace CommandLine {

enum class Outcome {
  Run,      ///< play with the options read
  Help,     ///< --help was asked for and printed
  Refused,  ///< an option was refused; its one line is printed (exit code 2)
};

/// Reads the arguments (without the program's name) into options. A value out of range, a
/// missing value, an unknown option or two options that do not go together print one line on
/// stderr and give Refused.
Outcome Parse(const std::vector<std::string>& args, GameOptions& out);
/// Prints the usage text built from the table.
void PrintHelp(std::FILE* to);
/// The arguments among args that shape the world a run plays (seed, size, mode, map, panel,
/// network, ad fill), in their order with their values: what a recording keeps in its header.
std::vector<std::string> WorldArguments(const std::vector<std::string>& args);

}  // namespace CommandLine
