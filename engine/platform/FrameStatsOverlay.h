#pragma once
#include <cstdint>
#include <string>

#include "engine/render/DrawSource.h"
#include "engine/render/Texture.h"

namespace hush {

/// The developers' frame-time overlay (F3 in a window): time between frames, time the frame
/// took to make (update and draw, without waiting), draw calls and live objects, in a small box
/// in the top-left corner over everything. Its figures are averaged over a quarter of a second,
/// so they can be read and its text is not rasterised every frame.
class FrameStatsOverlay : public DrawSource {
 public:
  /// How often the figures shown change.
  static constexpr double kRefreshSeconds = 0.25;

  FrameStatsOverlay();
  ~FrameStatsOverlay() override;
  FrameStatsOverlay(const FrameStatsOverlay&) = delete;
  FrameStatsOverlay& operator=(const FrameStatsOverlay&) = delete;

  /// Shows or hides the overlay.
  void SetShown(bool shown);
  /// Whether the overlay is shown.
  bool shown() const { return shown_; }
  /// Counts one frame: seconds since the previous one, and seconds spent making it.
  void AddFrame(double intervalSeconds, double busySeconds);
  /// The text shown (empty until the first refresh).
  const std::string& text() const { return text_; }

  void SubmitDraw(DrawList& list) override;
  int DrawOrder() const override;

 private:
  void Refresh();
  bool shown_ = false;
  double sumInterval_ = 0.0, sumBusy_ = 0.0, sinceRefresh_ = 0.0;
  int frames_ = 0;
  std::string text_;
};

}  // namespace hush
