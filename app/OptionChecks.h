#pragma once
#include <cstdint>
#include <string>
#include <string_view>

/// Checks of the values given to the game's command-line options, apart from main so each is
/// tested on its own. A value that fails is an error (exit code 2), never saturated or guessed.
class OptionChecks {
 public:
  /// Most frames a run may ask for: a day at 240 frames per second, as input scripts allow.
  static constexpr long long kMaxFrames = 86'400LL * 240;

  /// A whole number in [min, max], in decimal with nothing around it but an optional sign.
  static bool ParseWhole(std::string_view text, long long min, long long max, long long& out);
  /// A seed: any whole number from -2^63 to 2^64 - 1 (negative seeds wrap, as they always did).
  static bool ParseSeed(std::string_view text, uint64_t& out);
  /// Why a data folder cannot be used (empty, a file, cannot be created), or "" when it can;
  /// creates it when missing.
  static std::string DataDirProblem(std::string_view dir);
  /// Outside text for an error line: quoted, control bytes escaped, length capped.
  static std::string Quote(std::string_view text);
};
