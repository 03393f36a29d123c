#pragma once
#include <memory>

#include "engine/ads/AdService.h"
#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAdPainter.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/Engine.h"

namespace hush {

/// Holds the engine's ad service. Unless one was installed first, the first use creates a
/// LocalAdNetwork from the options of ConfigureAdNetwork, showing its ads through the house-ad
/// overlay and moved on by the frames' real time (also while the scene is paused).
class AdServiceHost final : public EngineService {
 public:
  AdServiceHost();
  ~AdServiceHost() override;

  /// The ad service, created on first use.
  AdService& Service();
  /// Uses this service from now on (a phone SDK adapter, a test double).
  void Install(std::unique_ptr<AdService> service);
  /// The local network when that is the service in use (created on demand), else null.
  LocalAdNetwork* LocalNetwork();
  /// The house-ad overlay the local network shows its ads through.
  HouseAdOverlay& Overlay() { return overlay_; }

 private:
  HouseAdOverlay overlay_;
  HouseAdPainter painter_{overlay_};
  std::unique_ptr<AdService> service_;  // declared after the overlay: goes first
  LocalAdNetwork* local_ = nullptr;
  int systemId_ = 0;
};

}  // namespace hush
