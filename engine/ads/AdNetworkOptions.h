#pragma once
#include <cstdint>
#include <string_view>

namespace hush {

/// Whether the local ad network has an ad to serve for a load that reached it.
enum class AdFill {
  Always,  ///< every load that reaches the network fills
  Never,   ///< no load ever fills
  Flaky,   ///< about one load in three finds no ad
};

/// How the app's local ad network behaves, set once from the command line before the engine
/// starts (--offline, --ads always|never|flaky, --seed).
struct AdNetworkOptions {
  /// Report the device as offline: every load fails, and so does every reachability check.
  bool offline = false;
  AdFill fill = AdFill::Always;
  /// Seed of the flaky fill, so a seeded headless run is reproducible.
  uint64_t seed = 1;
  /// Hand events over in step with the frames (reproducible runs); false lets the worker
  /// thread deliver them whenever it gets to them, as a phone SDK does.
  bool lockstep = true;
};

/// Sets the options for every ad network created from now on, and the offline override of
/// Reachability at once.
void ConfigureAdNetwork(const AdNetworkOptions& options);
/// The options last set (defaults before any ConfigureAdNetwork).
const AdNetworkOptions& GetAdNetworkOptions();
/// Reads "always", "never" or "flaky"; false for anything else (out is left alone).
bool ParseAdFill(std::string_view text, AdFill& out);

}  // namespace hush
