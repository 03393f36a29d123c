#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/ads/AdPresenter.h"

namespace hush {

/// An axis-aligned rectangle in screen pixels (origin top-left, y down).
struct HouseAdRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  /// Whether the point lies inside (edges included).
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

/// What the house ad shows this frame, for whatever draws it.
struct HouseAdView {
  AdFormat format = AdFormat::Interstitial;
  /// Whole seconds left on the countdown, rounded up (0 on the last frame).
  int secondsLeft = 0;
  /// Fraction of the ad played, 0 to 1.
  float progress = 0.0f;
  /// The whole screen.
  HouseAdRect screen;
  /// The close button, top right.
  HouseAdRect closeButton;
};

/// What the house ad's card advertises: the game passes its own name and line.
struct HouseAdCaption {
  /// Large, at the top of the card.
  std::string title;
  /// One line under the title.
  std::string tagline;
};

/// The game's full-screen house ad, shown for LocalAdNetwork. While it is up the scene is
/// paused, as a phone pauses an app under a full-screen ad; it counts the frames' real time
/// (the scene's clocks stand still), takes the pointer and keys for itself, and on closing puts
/// the pause back as it found it.
///
/// A rewarded ad earns its reward when its countdown ends and then closes by itself; closing it
/// earlier (the close button, Escape or the Back button) earns nothing. A tap on the ad
/// elsewhere counts as a click. Headless runs step it like any frame, so an ad "plays" for its
/// length in frames unless the input script closes it.
class HouseAdOverlay final : public AdPresenter {
 public:
  /// Registers the overlay's per-frame step with the current engine (it runs while paused).
  HouseAdOverlay();
  ~HouseAdOverlay() override;
  HouseAdOverlay(const HouseAdOverlay&) = delete;
  HouseAdOverlay& operator=(const HouseAdOverlay&) = delete;

  bool Present(AdPresentation presentation) override;
  bool IsPresenting() const override { return presenting_; }

  /// This frame's view of the ad on screen (meaningful while IsPresenting()).
  HouseAdView View() const;
  /// Where the close button is on the current screen.
  static HouseAdRect CloseButtonRect();
  /// Closes the ad now, as the close button does (nothing when none is up).
  void Close();
  /// Sets what the card says from the next frame on (an empty line is left out).
  void SetCaption(HouseAdCaption caption) { caption_ = std::move(caption); }
  /// What the card says.
  const HouseAdCaption& Caption() const { return caption_; }

 private:
  void Step();
  void EndFrame();
  void Finish(bool watchedToEnd);

  AdPresentation current_;
  HouseAdCaption caption_;
  bool presenting_ = false;
  bool wasPaused_ = false;
  bool resumePending_ = false;  // closed this frame: the scene resumes at the frame's end
  int64_t presentedFrame_ = -1;
  float elapsedSeconds_ = 0.0f;
  bool closePressed_ = false;
  bool bodyPressed_ = false;
  int systemId_ = 0;
  int endSystemId_ = 0;
};

}  // namespace hush
