#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ads/AdNetworkOptions.h"
#include "engine/ads/AdPresenter.h"
#include "engine/ads/AdService.h"

namespace hush {

/// A request takes about this long to come back from an ad server.
constexpr float kLocalLoadLatencySeconds = 0.6f;
/// Starting the SDK is a round trip too.
constexpr float kLocalInitLatencySeconds = 0.3f;
/// A house interstitial plays this long (real seconds).
constexpr float kLocalInterstitialSeconds = 5.0f;
/// A house rewarded ad plays this long before it pays.
constexpr float kLocalRewardedSeconds = 10.0f;
/// With the flaky fill, one load in this many finds no ad.
constexpr int kLocalFlakyOneIn = 3;

/// How one LocalAdNetwork behaves.
struct LocalAdNetworkOptions {
  AdFill fill = AdFill::Always;
  /// Whether the device is online when a load arrives; empty means Reachability::IsReachable.
  std::function<bool()> isReachable;
  float loadLatencySeconds = kLocalLoadLatencySeconds;
  float initLatencySeconds = kLocalInitLatencySeconds;
  float interstitialSeconds = kLocalInterstitialSeconds;
  float rewardedSeconds = kLocalRewardedSeconds;
  uint64_t seed = 1;
  /// Advance waits until the worker has delivered every event it handed over.
  bool lockstep = true;
};

/// The ad service of desktop builds: a pretend ad server with a latency, a fill mode and the
/// device's reachability, which shows the game's own house ads through an AdPresenter.
///
/// Its clock is the frame loop's real time, moved on by Advance once a frame, so a headless run
/// with a fixed step behaves the same every time. Events are still delivered from a worker
/// thread of its own, as a phone SDK delivers them, so the game's hand-over to the main thread
/// is exercised on every platform.
class LocalAdNetwork final : public AdService {
 public:
  explicit LocalAdNetwork(LocalAdNetworkOptions options = {});
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void SetSdkInitializedHandler(std::function<void()> handler) override;
  void SetSdkKey(const std::string& sdkKey) override;
  void SetUserId(const std::string& userId) override;
  void InitializeSdk() override;
  void SetInterstitialListener(InterstitialListener listener) override;
  void SetRewardedListener(RewardedListener listener) override;
  void LoadInterstitial(const std::string& adUnitId) override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  /// Sets the screen that shows house ads (null: every show fails to display).
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  /// Moves the network's clock on (main thread, once a frame): loads whose latency has passed
  /// complete, and every event now due goes to the worker thread.
  void Advance(float seconds);
  /// Blocks until the worker has delivered every event handed to it so far.
  void WaitUntilDelivered();
  /// The network's clock, in seconds.
  double now() const { return now_; }
  /// Whether the SDK key was set (the key itself is never exposed or logged).
  bool HasSdkKey() const { return !sdkKey_.empty(); }

 private:
  struct Job {
    double due;
    uint64_t sequence;
    std::function<void()> run;  // main thread; hands events to the worker
  };
  struct UnitKey {
    AdFormat format;
    std::string adUnitId;
    bool operator<(const UnitKey& o) const {
      return format != o.format ? format < o.format : adUnitId < o.adUnitId;
    }
  };

  void Schedule(float delaySeconds, std::function<void()> run);
  void Deliver(std::function<void()> event);
  void Load(AdFormat format, const std::string& adUnitId);
  void CompleteLoad(AdFormat format, const std::string& adUnitId);
  void Show(AdFormat format, const std::string& adUnitId);
  void DisplayFailed(AdFormat format, const AdInfo& info, AdError error);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  void WorkerLoop();

  LocalAdNetworkOptions options_;
  AdPresenter* presenter_ = nullptr;
  std::function<void()> initializedHandler_;
  InterstitialListener interstitial_;
  RewardedListener rewarded_;
  std::string sdkKey_;
  std::string userId_;
  std::map<UnitKey, bool> loaded_;
  std::vector<Job> jobs_;
  uint64_t nextSequence_ = 0;
  double now_ = 0.0;
  std::mt19937_64 random_;
  // Lets house-ad callbacks that outlive this network see that it has gone.
  std::shared_ptr<int> aliveToken_ = std::make_shared<int>(0);

  // Shared with the worker thread.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable delivered_;
  std::deque<std::function<void()>> outbox_;
  uint64_t handedOver_ = 0;
  uint64_t deliveredCount_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace hush
