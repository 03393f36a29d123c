/*
 * Averages frame timings and draws them as one line of text over the game. The loop calls AddFrame
 * for each frame, shown or not; once a quarter of a second has piled up, Refresh turns the sums
 * into text and starts them again from zero. The render system reaches SubmitDraw through the
 * registration made in the constructor, and that draws the latest text only while the overlay is
 * shown.
 */
#include "engine/platform/FrameStatsOverlay.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextCache.h"

namespace hush {
namespace {
// Text height on a 720-line screen, scaled with the screen so it stays readable on large ones.
constexpr float kTextPixelsAt720 = 16.0f;
constexpr float kMarginPixelsAt720 = 6.0f;
const Color kBacking = Color::FromHex(0x000000, 0.62f);
const Color kTextColour = Color::FromHex(0xf4f1de);
}  // namespace

// The render system is given a pointer to this object, so the destructor has to take it back.
FrameStatsOverlay::FrameStatsOverlay() { RenderSystem::Get().AddSource(this); }

FrameStatsOverlay::~FrameStatsOverlay() {
  if (Engine::Exists()) RenderSystem::Get().RemoveSource(this);
}

void FrameStatsOverlay::SetShown(bool shown) {
  shown_ = shown;
  // Without this the box would stay missing until the next refresh, because SubmitDraw skips empty
  // text.
  if (shown_ && text_.empty()) Refresh();
}

void FrameStatsOverlay::AddFrame(double intervalSeconds, double busySeconds) {
  sumInterval_ += intervalSeconds;
  sumBusy_ += busySeconds;
  sinceRefresh_ += intervalSeconds;
  ++frames_;
  if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

void FrameStatsOverlay::Refresh() {
  // At least 1, so a refresh before any frame was counted does not divide by zero. With 15 frames
  // adding up to 0.25 s, the line reads 16.7 ms and 60 fps.
  double n = std::max(1, frames_);
  double intervalMs = sumInterval_ / n * 1000.0, busyMs = sumBusy_ / n * 1000.0;
  // The overlay's own two items are not the game's draw calls.
  size_t items = RenderSystem::Get().lastFrame().items().size();
  size_t drawCalls = shown_ && items >= 2 ? items - 2 : items;
  char line[160];
  std::snprintf(line, sizeof line, "%.1f ms/frame (%.0f fps)   busy %.2f ms   %zu draw calls   %zu objects", intervalMs,
                intervalMs > 0.0 ? 1000.0 / intervalMs : 0.0, busyMs, drawCalls, Object::LiveCount());
  text_ = frames_ > 0 ? line : "measuring...";
  sumInterval_ = sumBusy_ = sinceRefresh_ = 0.0;
  frames_ = 0;
}

int FrameStatsOverlay::DrawOrder() const { return INT_MAX; }

void FrameStatsOverlay::SubmitDraw(DrawList& list) {
  if (!shown_ || text_.empty()) return;
  // Never below 1: a 1440-line screen doubles the text to 32 pixels, while a 480-line one keeps
  // 16.
  float scale = std::max(1.0f, static_cast<float>(Screen::height) / 720.0f);
  TextureRef text = TextCache::Get().Render({.pixelSize = static_cast<int>(kTextPixelsAt720 * scale)}, text_);
  if (!text) return;
  float margin = kMarginPixelsAt720 * scale;
  list.SetOrder({.space = DrawSpace::Screen, .sortingLayer = INT_MAX, .sortingOrder = INT_MAX});
  list.AddRect({0.0f, 0.0f, text->width() + 2.0f * margin, text->height() + 2.0f * margin}, kBacking);
  list.AddTexture(text, {margin, margin, static_cast<float>(text->width()), static_cast<float>(text->height())},
                  kTextColour);
}

}  // namespace hush
