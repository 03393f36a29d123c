/*
 * Answers whether the device has a usable network connection by scanning its interfaces, or by
 * asking the browser in an Emscripten build. Get checks the offline override, then the online one,
 * and only then a cached scan that it refreshes once it is too old. The overrides and the cache
 * are process-wide atomics, so calls from different threads share them without a lock.
 */
#include "engine/ads/Reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace hush {
namespace {
// Interfaces change rarely; callers poll every frame or so, so re-reading them every frame
// would be wasted system calls.
constexpr double kRecheckSeconds = 1.0;

std::atomic<bool> gForcedOffline{false};
std::atomic<bool> gForcedOnline{false};
std::atomic<int> gCached{-1};  // a NetworkReachability value, -1 before the first read
std::atomic<int64_t> gCachedAtNanos{0};

// The steady clock doesn't jump when the system time is changed, so the cache age stays
// meaningful.
int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

#ifndef __EMSCRIPTEN__
// Matches by prefix because the system appends a suffix: "rmnet_data0" counts as a carrier,
// "wlan0" doesn't. A name shorter than the prefix simply fails to match.
bool LooksLikeCarrier(std::string_view name) {
  // Cellular modems show up under these names on Linux and Android.
  for (std::string_view prefix : {"rmnet", "wwan", "ccmni", "pdp", "usb"}) {
    if (name.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}
#endif
}  // namespace

NetworkReachability Reachability::CheckInterfaces() {
#ifdef __EMSCRIPTEN__
  // A page sees no interfaces; the browser says whether it is online.
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                          : NetworkReachability::NotReachable;
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability best = NetworkReachability::NotReachable;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    // getifaddrs may list an interface with a null address, so this must come before the family is
    // read.
    if (!it->ifa_addr || !it->ifa_name) continue;
    int family = it->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    unsigned flags = it->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    if (LooksLikeCarrier(it->ifa_name)) {
      // Carrier only fills an empty result, so a local network wins in either order: wwan0 then
      // wlan0, or the reverse, both give the local network.
      if (best == NetworkReachability::NotReachable) best = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else {
      best = NetworkReachability::ReachableViaLocalAreaNetwork;
    }
  }
  freeifaddrs(list);
  return best;
#endif
}

NetworkReachability Reachability::Get() {
  if (gForcedOffline.load()) return NetworkReachability::NotReachable;
  if (gForcedOnline.load()) return NetworkReachability::ReachableViaLocalAreaNetwork;
  int64_t now = NowNanos();
  int cached = gCached.load();
  // A negative value forces the first scan. After that, a result read at 5.0 s still serves a call
  // at 5.9 s, and a call at 6.1 s scans again.
  if (cached < 0 || now - gCachedAtNanos.load() > static_cast<int64_t>(kRecheckSeconds * 1e9)) {
    cached = static_cast<int>(CheckInterfaces());
    gCached.store(cached);
    gCachedAtNanos.store(now);
  }
  return static_cast<NetworkReachability>(cached);
}

bool Reachability::IsReachable() { return Get() != NetworkReachability::NotReachable; }

void Reachability::SetOffline(bool offline) { gForcedOffline.store(offline); }

bool Reachability::IsForcedOffline() { return gForcedOffline.load(); }

void Reachability::SetForcedOnline(bool online) { gForcedOnline.store(online); }

}  // namespace hush
