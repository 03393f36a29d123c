#pragma once
#include "engine/render/DrawSource.h"

namespace hush {

class HouseAdOverlay;

/// Draws the house ad on top of everything while the overlay shows one: a dark backdrop over
/// the paused game, a card with the advert the game set (HouseAdOverlay::SetCaption), the
/// countdown with a progress bar, and the close button. Screen space, drawn after every canvas.
class HouseAdPainter final : public DrawSource {
 public:
  /// Registers with the current engine's render pass.
  explicit HouseAdPainter(const HouseAdOverlay& overlay);
  ~HouseAdPainter() override;
  HouseAdPainter(const HouseAdPainter&) = delete;
  HouseAdPainter& operator=(const HouseAdPainter&) = delete;

  void SubmitDraw(DrawList& list) override;
  int DrawOrder() const override;

 private:
  const HouseAdOverlay& overlay_;
};

}  // namespace hush
