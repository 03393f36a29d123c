/*
 * Covers the two ways ad network options come in: the fill word from the command line, and the
 * offline switch, followed from ConfigureAdNetwork through the engine's ad host to a failed load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdNetworkOptions.h"
#include "engine/ads/AdServiceHost.h"
#include "engine/ads/Reachability.h"
#include "engine/testing/TestHarness.h"

using namespace hush;

TEST(AdNetworkOptions, CommandLineFillWordsParseAndNothingElseDoes) {
  struct Case {
    const char* text;
    bool ok;
    AdFill fill;
  } cases[] = {{"always", true, AdFill::Always}, {"never", true, AdFill::Never}, {"flaky", true, AdFill::Flaky},
               {"Always", false, AdFill::Flaky}, {"", false, AdFill::Flaky}, {"sometimes", false, AdFill::Flaky}};
  for (const Case& c : cases) {
    // Refused words must leave the output as it was, so it starts at Flaky and the failing cases
    // expect Flaky back.
    AdFill fill = AdFill::Flaky;
    EXPECT_EQ(ParseAdFill(c.text, fill), c.ok) << c.text;
    EXPECT_EQ(fill, c.fill) << c.text;
  }
}

TEST(AdNetworkOptions, OfflineOptionReachesReachabilityAndTheEnginesNetwork) {
  AdNetworkOptions options;
  options.offline = true;
  // Set before the harness builds its engine, so the network the engine's host makes is already
  // under the option.
  ConfigureAdNetwork(options);
  {
    TestHarness h;
    EXPECT_FALSE(Reachability::IsReachable()) << "the start-up loader's gate sees it too";
    AdServiceHost& host = h.engine().Service<AdServiceHost>();
    AdService& service = host.Service();
    ASSERT_NE(host.LocalNetwork(), nullptr);
    std::string failed;
    InterstitialListener l;
    l.onLoadFailed = [&](const std::string&, const AdError& e) { failed = e.message; };
    service.SetInterstitialListener(l);
    service.LoadInterstitial("0123456789abcdef");
    h.StepSeconds(kLocalLoadLatencySeconds + 0.05f);  // the host moves the network on every frame
    EXPECT_EQ(failed, "no network connection");
  }
  // The offline switch is global and outlives the harness, so default options put it back for the
  // tests that follow.
  ConfigureAdNetwork({});
  EXPECT_FALSE(Reachability::IsForcedOffline());
}
