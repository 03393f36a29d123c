/*
 * Holds the process-wide ad network options, passing the offline flag on to Reachability whenever
 * they are set, and reads the fill mode from text.
 */
#include "engine/ads/AdNetworkOptions.h"

#include "engine/ads/Reachability.h"

namespace hush {
namespace {
AdNetworkOptions gOptions;
}  // namespace

void ConfigureAdNetwork(const AdNetworkOptions& options) {
  gOptions = options;
  Reachability::SetOffline(options.offline);
}

const AdNetworkOptions& GetAdNetworkOptions() { return gOptions; }

bool ParseAdFill(std::string_view text, AdFill& out) {
  // The match is exact and case-sensitive: "Always" is refused.
  if (text == "always") out = AdFill::Always;
  else if (text == "never") out = AdFill::Never;
  else if (text == "flaky") out = AdFill::Flaky;
  else return false;
  return true;
}

}  // namespace hush
