/*
 * Plays an ad server inside the process: each request becomes a timed job on a clock that only
 * Advance moves, and the job's outcome reaches the game as a handler call. Jobs, listeners and the
 * table of loaded ads belong to the main thread and take no lock. A due job copies the handler it
 * needs into an event and queues it in the outbox, which a worker thread empties in order; the
 * mutex guards that queue, its two counters and the stop flag. Showing an ad goes through the
 * presenter, whose callbacks schedule further jobs, so nothing advances or is reported unless
 * Advance keeps being called.
 */
#include "engine/ads/LocalAdNetwork.h"

#include <algorithm>

#include "engine/ads/Reachability.h"

namespace hush {
namespace {
constexpr const char* kNetworkName = "House";
constexpr const char* kRewardLabel = "reward";
constexpr int kRewardAmount = 1;
// A display earns this much in our pretend account; only the revenue event reports it.
constexpr double kRevenuePerDisplay = 0.002;
// The clock adds up float frame steps; forgive their rounding when comparing with a due time.
constexpr double kClockEpsilonSeconds = 1e-6;
}  // namespace

// The generator is seeded from options_, so options_ must stay declared before random_.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkOptions options)
    : options_(std::move(options)), random_(options_.seed) {
  if (!options_.isReachable) options_.isReachable = [] { return Reachability::IsReachable(); };
#ifndef __EMSCRIPTEN__
  // Started in the body, when every member the loop uses has been constructed.
  worker_ = std::thread([this] { WorkerLoop(); });
#endif
}

// The worker uses this object's members, so it is joined before they are destroyed; an event
// already running is waited for.
LocalAdNetwork::~LocalAdNetwork() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void LocalAdNetwork::SetSdkInitializedHandler(std::function<void()> handler) {
  initializedHandler_ = std::move(handler);
}

void LocalAdNetwork::SetSdkKey(const std::string& sdkKey) { sdkKey_ = sdkKey; }

void LocalAdNetwork::SetUserId(const std::string& userId) { userId_ = userId; }

void LocalAdNetwork::InitializeSdk() {
  // The handler is looked up when the job runs, so one registered after this call but before the
  // latency has passed is still used.
  Schedule(options_.initLatencySeconds, [this] {
    if (auto handler = initializedHandler_) Deliver(std::move(handler));
  });
}

void LocalAdNetwork::SetInterstitialListener(InterstitialListener listener) {
  interstitial_ = std::move(listener);
}

void LocalAdNetwork::SetRewardedListener(RewardedListener listener) { rewarded_ = std::move(listener); }

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }

bool LocalAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::Interstitial, adUnitId);
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::Rewarded, adUnitId);
}

void LocalAdNetwork::ShowInterstitial(const std::string& adUnitId) { Show(AdFormat::Interstitial, adUnitId); }

void LocalAdNetwork::ShowRewardedAd(const std::string& adUnitId) { Show(AdFormat::Rewarded, adUnitId); }

// The table holds a flag, not a count: two loads of a unit before a show leave one ad to show.
bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
  auto it = loaded_.find({format, adUnitId});
  return it != loaded_.end() && it->second;
}

void LocalAdNetwork::Schedule(float delaySeconds, std::function<void()> run) {
  jobs_.push_back({now_ + std::max(delaySeconds, 0.0f), nextSequence_++, std::move(run)});
}

void LocalAdNetwork::Deliver(std::function<void()> event) {
#ifdef __EMSCRIPTEN__
  // The browser build runs without threads: the event goes to the game's hand-over queue at
  // once, as the worker would have done.
  event();
  // Both counters rise together, so WaitUntilDelivered finds them equal and returns at once.
  std::lock_guard lock(mutex_);
  ++handedOver_;
  ++deliveredCount_;
#else
  {
    std::lock_guard lock(mutex_);
    outbox_.push_back(std::move(event));
    ++handedOver_;
  }
  wake_.notify_one();
#endif
}

void LocalAdNetwork::Advance(float seconds) {
  now_ += std::max(seconds, 0.0f);
  // Jobs may schedule more jobs; those due at once run in this same call, in order.
  for (;;) {
    auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
      // Jobs due at the same time run in the order they were scheduled, which keeps a reward ahead
      // of its hidden event.
      return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Six steps of 0.1f add up to about 0.600000009, just under a 0.6f latency stored as about
    // 0.600000024; the tolerance lets the load complete on that sixth step.
    if (next == jobs_.end() || next->due > now_ + kClockEpsilonSeconds) break;
    // Moved out and erased before it runs, because the job may add to jobs_ and invalidate the
    // iterator.
    auto run = std::move(next->run);
    jobs_.erase(next);
    run();
  }
  if (options_.lockstep) WaitUntilDelivered();
}

// Must not be called from a handler on the worker: the count rises only after the handler returns,
// so the wait would not end.
void LocalAdNetwork::WaitUntilDelivered() {
  std::unique_lock lock(mutex_);
  delivered_.wait(lock, [this] { return deliveredCount_ == handedOver_ || stopping_; });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  Schedule(options_.loadLatencySeconds, [this, format, adUnitId] { CompleteLoad(format, adUnitId); });
}

void LocalAdNetwork::CompleteLoad(AdFormat format, const std::string& adUnitId) {
  AdError error;
  bool filled = false;
  // Reachability is asked when the latency has passed, not when the load was requested. A random
  // number is drawn only for a reachable load in flaky mode, so offline loads don't shift the
  // seeded sequence.
  if (!options_.isReachable()) {
    error = {AdErrorCode::NoNetwork, "no network connection"};
  } else if (options_.fill == AdFill::Never) {
    error = {AdErrorCode::NoFill, "no ad to serve"};
  } else if (options_.fill == AdFill::Flaky && random_() % kLocalFlakyOneIn == 0) {
    error = {AdErrorCode::NoFill, "no ad to serve"};
  } else {
    filled = true;
  }
  // Ready before the handler hears of it, as the handler may show the ad at once.
  if (filled) loaded_[{format, adUnitId}] = true;
  AdInfo info{adUnitId, kNetworkName, 0.0};
  if (format == AdFormat::Interstitial) {
    if (filled) {
      if (auto h = interstitial_.onLoaded) Deliver([h, info] { h(info); });
    } else if (auto h = interstitial_.onLoadFailed) {
      Deliver([h, adUnitId, error] { h(adUnitId, error); });
    }
  } else {
    if (filled) {
      if (auto h = rewarded_.onLoaded) Deliver([h, info] { h(info); });
    } else if (auto h = rewarded_.onLoadFailed) {
      Deliver([h, adUnitId, error] { h(adUnitId, error); });
    }
  }
}

// Goes through a job even with no delay, so the handler is not called inside the show that failed.
void LocalAdNetwork::DisplayFailed(AdFormat format, const AdInfo& info, AdError error) {
  Schedule(0.0f, [this, format, info, error] {
    auto h = format == AdFormat::Interstitial ? interstitial_.onDisplayFailed : rewarded_.onDisplayFailed;
    if (h) Deliver([h, info, error] { h(info, error); });
  });
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
  AdInfo info{adUnitId, kNetworkName, 0.0};
  if (!IsReady(format, adUnitId)) {
    DisplayFailed(format, info, {AdErrorCode::NotReady, "no ad loaded"});
    return;
  }
  // Cleared before the presenter is asked, so a refused display uses the ad up too and the unit
  // needs another load.
  loaded_[{format, adUnitId}] = false;  // an ad is shown once
  bool rewarded = format == AdFormat::Rewarded;
  // The presenter may hold these callbacks longer than the network lives, so each checks the token
  // before touching this. The jobs they schedule need no check, as they are destroyed with the
  // network.
  std::weak_ptr<int> alive = aliveToken_;
  AdPresentation p;
  p.format = format;
  p.adUnitId = adUnitId;
  p.lengthSeconds = rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
  // Everything the screen reports becomes an event at the next Advance, so it reaches the game
  // the same way and in the same order as loads do.
  if (rewarded) {
    p.onRewardEarned = [this, alive, info] {
      if (alive.expired()) return;
      Schedule(0.0f, [this, info] {
        if (auto h = rewarded_.onRewardReceived) {
          AdReward reward{kRewardLabel, kRewardAmount};
          Deliver([h, info, reward] { h(info, reward); });
        }
      });
    };
    p.onClicked = [this, alive, info] {
      if (alive.expired()) return;
      Schedule(0.0f, [this, info] {
        if (auto h = rewarded_.onClicked) Deliver([h, info] { h(info); });
      });
    };
  }
  // The flag is ignored: an ad closed early is hidden like any other, and the reward has its own
  // event.
  p.onClosed = [this, alive, format, info](bool) {
    if (alive.expired()) return;
    Schedule(0.0f, [this, format, info] {
      auto h = format == AdFormat::Interstitial ? interstitial_.onHidden : rewarded_.onHidden;
      if (h) Deliver([h, info] { h(info); });
    });
  };
  if (!presenter_ || !presenter_->Present(std::move(p))) {
    DisplayFailed(format, info, {AdErrorCode::DisplayFailed, "the ad could not be put on screen"});
    return;
  }
  if (rewarded) {
    Schedule(0.0f, [this, info] {
      if (auto h = rewarded_.onDisplayed) Deliver([h, info] { h(info); });
      AdInfo paid = info;
      paid.revenue = kRevenuePerDisplay;
      if (auto h = rewarded_.onRevenuePaid) Deliver([h, paid] { h(paid); });
    });
  }
}

void LocalAdNetwork::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !outbox_.empty(); });
    if (stopping_) break;  // undelivered events go with the network
    auto event = std::move(outbox_.front());
    outbox_.pop_front();
    // Unlocked while the handler runs, so the main thread can go on queueing events and a handler
    // may take its time.
    lock.unlock();
    event();
    lock.lock();
    ++deliveredCount_;
    delivered_.notify_all();
  }
  delivered_.notify_all();
}

}  // namespace hush
