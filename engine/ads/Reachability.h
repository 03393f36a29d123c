#pragma once

namespace hush {

/// How the device can reach the internet, as a phone reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The device's network reachability: a network interface that is up, running, not the loopback
/// and has an address. It says nothing about whether a server answers, only whether trying
/// makes sense. Safe from any thread.
class Reachability {
 public:
  /// The current reachability (the offline override first, then the interfaces, re-read at
  /// most every kRecheckSeconds).
  static NetworkReachability Get();
  /// Whether Get() reports any connection.
  static bool IsReachable();
  /// Forces "not reachable" (the --offline option, tests) or goes back to the real check.
  static void SetOffline(bool offline);
  /// Whether the offline override is on.
  static bool IsForcedOffline();
  /// Reports a connection whatever the interfaces say (headless runs and tests on machines
  /// without a network); the offline override still wins.
  static void SetForcedOnline(bool online);
  /// Reads the interfaces now, without the override or the cache.
  static NetworkReachability CheckInterfaces();
};

}  // namespace hush
