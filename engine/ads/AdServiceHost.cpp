#include "engine/ads/AdServiceHost.h"

#include <utility>

namespace hush {
namespace {
// Before the overlay's step and anything else in the input stage, so events due this frame
// are in the game's hands when its components update.
constexpr int kAdvanceOrder = -1000;
}  // namespace

AdServiceHost::AdServiceHost() {
  systemId_ = Engine::Get().AddSystem(
      FrameStage::Input,
      [this] {
        if (local_) local_->Advance(Engine::Get().RealFrameSeconds());
      },
      kAdvanceOrder, true);
}

AdServiceHost::~AdServiceHost() {
  if (Engine::Exists()) Engine::Get().RemoveSystem(systemId_);
}

AdService& AdServiceHost::Service() {
  if (!service_) {
    const AdNetworkOptions& o = GetAdNetworkOptions();
    LocalAdNetworkOptions options;
    options.fill = o.fill;
    options.seed = o.seed;
    options.lockstep = o.lockstep;
    auto local = std::make_unique<LocalAdNetwork>(std::move(options));
    local->SetPresenter(&overlay_);
    local_ = local.get();
    service_ = std::move(local);
  }
  return *service_;
}

void AdServiceHost::Install(std::unique_ptr<AdService> service) {
  service_ = std::move(service);
  local_ = dynamic_cast<LocalAdNetwork*>(service_.get());
  if (local_) local_->SetPresenter(&overlay_);
}

LocalAdNetwork* AdServiceHost::LocalNetwork() {
  if (!service_) Service();
  return local_;
}

}  // namespace hush
