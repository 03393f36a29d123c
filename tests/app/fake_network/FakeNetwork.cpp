// Preloaded into the game by tests/app/options_reach.sh: the machine seems to have a network
// (one wired interface, up and running), so a test sees whether --offline, rather than the test
// machine's lack of a network, is what the game's connection check obeys.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

namespace {
struct FakeInterface {
  ifaddrs entry;
  sockaddr_in address;
  char name[8];
};
}  // namespace

extern "C" int getifaddrs(ifaddrs** out) {
  auto* fake = static_cast<FakeInterface*>(std::calloc(1, sizeof(FakeInterface)));
  if (!fake) return -1;
  std::strcpy(fake->name, "eth0");
  fake->address.sin_family = AF_INET;
  fake->address.sin_addr.s_addr = htonl(0x0A000002);  // 10.0.0.2
  fake->entry.ifa_name = fake->name;
  fake->entry.ifa_flags = IFF_UP | IFF_RUNNING;
  fake->entry.ifa_addr = reinterpret_cast<sockaddr*>(&fake->address);
  *out = &fake->entry;
  return 0;
}

extern "C" void freeifaddrs(ifaddrs* list) { std::free(list); }
