#include "engine/ads/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace hush {
namespace {
// The close button is a square this fraction of the screen height, this far from the corner:
// big enough for a thumb on a phone in landscape.
constexpr float kCloseButtonScreenFraction = 0.1f;
constexpr float kCloseButtonMarginFraction = 0.03f;
// The overlay's step runs late in the input stage, after anything that feeds the input.
constexpr int kSystemOrder = 1000;
}  // namespace

HouseAdOverlay::HouseAdOverlay() {
  systemId_ = Engine::Get().AddSystem(FrameStage::Input, [this] { Step(); }, kSystemOrder, true);
  endSystemId_ = Engine::Get().AddSystem(FrameStage::EndOfFrame, [this] { EndFrame(); }, kSystemOrder, true);
}

HouseAdOverlay::~HouseAdOverlay() {
  if (Engine::Exists()) {
    Engine::Get().RemoveSystem(systemId_);
    Engine::Get().RemoveSystem(endSystemId_);
  }
}

HouseAdRect HouseAdOverlay::CloseButtonRect() {
  float h = static_cast<float>(Screen::height);
  float size = h * kCloseButtonScreenFraction;
  float margin = h * kCloseButtonMarginFraction;
  return {static_cast<float>(Screen::width) - margin - size, margin, size, size};
}

bool HouseAdOverlay::Present(AdPresentation presentation) {
  if (presenting_) return false;
  current_ = std::move(presentation);
  presenting_ = true;
  elapsedSeconds_ = 0.0f;
  closePressed_ = bodyPressed_ = false;
  presentedFrame_ = Time::frameCount;
  Engine& engine = Engine::Get();
  // An ad right after another one keeps the pause the first one found.
  if (!resumePending_) wasPaused_ = engine.IsScenePaused();
  resumePending_ = false;
  engine.SetScenePaused(true);
  return true;
}

HouseAdView HouseAdOverlay::View() const {
  HouseAdView v;
  v.format = current_.format;
  float length = std::max(current_.lengthSeconds, 0.0f);
  float left = std::max(length - elapsedSeconds_, 0.0f);
  v.secondsLeft = static_cast<int>(std::ceil(left - 1e-4f));
  v.progress = length > 0.0f ? std::clamp(elapsedSeconds_ / length, 0.0f, 1.0f) : 1.0f;
  v.screen = {0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  v.closeButton = CloseButtonRect();
  return v;
}

void HouseAdOverlay::Close() {
  if (presenting_) Finish(false);
}

void HouseAdOverlay::Step() {
  if (!presenting_) return;
  HouseAdRect close = CloseButtonRect();
  for (const PointerEvent& e : Input::PointerEvents()) {
    bool onClose = close.Contains(e.position);
    if (e.type == PointerEventType::Down) {
      closePressed_ = onClose;
      bodyPressed_ = !onClose;
    } else if (e.type == PointerEventType::Up) {
      bool closeTap = closePressed_ && onClose;
      bool bodyTap = bodyPressed_ && !onClose;
      closePressed_ = bodyPressed_ = false;
      if (closeTap) {
        Finish(false);
        return;
      }
      if (bodyTap && current_.onClicked) current_.onClicked();
    }
  }
  if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::AcBack)) {
    Finish(false);
    return;
  }
  // The frame that put the ad up does not count: the ad plays its length in whole frames after.
  if (Time::frameCount != presentedFrame_) elapsedSeconds_ += Engine::Get().RealFrameSeconds();
  if (elapsedSeconds_ + 1e-5f >= current_.lengthSeconds) {
    if (current_.format == AdFormat::Rewarded && current_.onRewardEarned) current_.onRewardEarned();
    Finish(true);
  }
}

void HouseAdOverlay::EndFrame() {
  if (!resumePending_) return;
  resumePending_ = false;
  Engine::Get().SetScenePaused(wasPaused_);
}

void HouseAdOverlay::Finish(bool watchedToEnd) {
  presenting_ = false;
  // Resuming now would hand this frame's input (the tap on the close button, the Back key) to
  // the game as well: the scene stays paused to the end of the frame.
  resumePending_ = true;
  auto closed = std::move(current_.onClosed);
  current_ = {};
  if (closed) closed(watchedToEnd);
}

}  // namespace hush
