/*
 * Draws the house ad each time the render pass asks for it, working from the overlay's view and
 * caption and keeping no ad state of its own. The constructor registers the painter as a draw
 * source and the destructor takes it out again, so the overlay must outlive the painter.
 * SubmitDraw lays everything out from the screen height and adds it back to front: backdrop, card,
 * texts, progress bar, close button. The button's rectangle comes from the overlay, which tests
 * taps against the same one.
 */
#include "engine/ads/HouseAdPainter.h"

#include <algorithm>
#include <string>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextCache.h"

namespace hush {
namespace {
// Above every canvas: the ad covers the whole game, popups included.
constexpr int kSortingLayer = 1'000'000;
constexpr int kDrawOrder = 1'000'000;
// Colours of the game's palette (assets/art/palette).
constexpr Color kBackdrop = Color::FromHex(0x2b2235, 0.94f);  // ink
constexpr Color kCard = Color::FromHex(0xfff4e0);             // cream
constexpr Color kInk = Color::FromHex(0x2b2235);
constexpr Color kInkSoft = Color::FromHex(0x4a4458);
constexpr Color kBarBack = Color::FromHex(0xd5d8de);  // grey_light
constexpr Color kBar = Color::FromHex(0x3fae6b);      // green
constexpr Color kBarRewarded = Color::FromHex(0xf5b82e);  // gold
constexpr Color kClose = Color::FromHex(0xe84b4b);    // red
constexpr Color kWhite = Color::FromHex(0xffffff);
// Card and text sizes as fractions of the screen height, so the ad reads the same at any size.
constexpr float kCardWidthOfHeight = 1.25f;
constexpr float kCardHeightOfHeight = 0.62f;
constexpr float kTitleOfHeight = 0.09f;
constexpr float kLineOfHeight = 0.045f;
constexpr float kBarHeightOfHeight = 0.025f;
constexpr float kOutlineOfHeight = 0.006f;

// Draws one line of text with its middle at centreX and its top at topY. The width is known only
// once the text is rendered, so the left edge is worked out from the texture.
void AddCentredText(DrawList& list, const std::string& text, int pixelSize, bool bold, float centreX, float topY,
                    Color color) {
  TextStyle style;
  // Keeps small text legible on low screens: at a height of 200 the 0.75 line size comes to 6
  // pixels and is raised to 8.
  style.pixelSize = std::max(pixelSize, 8);
  style.bold = bold;
  TextureRef texture = TextCache::Get().Render(style, text);
  if (!texture) return;
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  list.AddTexture(texture, {centreX - w / 2, topY, w, h}, color);
}
}  // namespace

HouseAdPainter::HouseAdPainter(const HouseAdOverlay& overlay) : overlay_(overlay) {
  RenderSystem::Get().AddSource(this);
}

HouseAdPainter::~HouseAdPainter() {
  // At shutdown the engine or its render system may already be gone, so both are looked up before
  // unregistering.
  if (Engine::Exists()) {
    if (auto* render = Engine::Get().FindService<RenderSystem>()) render->RemoveSource(this);
  }
}

int HouseAdPainter::DrawOrder() const { return kDrawOrder; }

void HouseAdPainter::SubmitDraw(DrawList& list) {
  if (!overlay_.IsPresenting()) return;
  HouseAdView v = overlay_.View();
  bool rewarded = v.format == AdFormat::Rewarded;
  float sh = v.screen.height;
  list.SetOrder({.space = DrawSpace::Screen, .sortingLayer = kSortingLayer, .sortingOrder = 0, .depth = 0.0f});
  list.AddRect({0, 0, v.screen.width, sh}, kBackdrop);

  // The height sets the card's width until the screen gets narrow. At 1920x1080 it is 1350, under
  // the limit of 1728; at 1000x1000 the limit of 900 replaces 1250.
  float cw = std::min(sh * kCardWidthOfHeight, v.screen.width * 0.9f);
  float ch = sh * kCardHeightOfHeight;
  float cx = (v.screen.width - cw) / 2, cy = (sh - ch) / 2;
  float outline = std::max(sh * kOutlineOfHeight, 2.0f);
  // The outline is a larger rectangle that the card then covers, leaving a rim at least 2 pixels
  // wide.
  list.AddRect({cx - outline, cy - outline, cw + 2 * outline, ch + 2 * outline}, kInk);
  list.AddRect({cx, cy, cw, ch}, kCard);

  float centre = v.screen.width / 2;
  float y = cy + ch * 0.12f;
  const HouseAdCaption& caption = overlay_.Caption();
  if (!caption.title.empty()) {
    AddCentredText(list, caption.title, static_cast<int>(sh * kTitleOfHeight), true, centre, y, kInk);
  }
  // y moves on even when the title is empty, and likewise for the tagline, so the countdown keeps
  // its place whatever the caption holds.
  y += sh * kTitleOfHeight * 1.6f;
  if (!caption.tagline.empty()) {
    AddCentredText(list, caption.tagline, static_cast<int>(sh * kLineOfHeight), false, centre, y, kInkSoft);
  }
  y += sh * kLineOfHeight * 2.2f;
  std::string countdown = rewarded ? "Reward in " + std::to_string(v.secondsLeft) + " s"
                                   : "Closes in " + std::to_string(v.secondsLeft) + " s";
  AddCentredText(list, countdown, static_cast<int>(sh * kLineOfHeight), true, centre, y, kInk);
  if (rewarded) {
    y += sh * kLineOfHeight * 1.5f;
    AddCentredText(list, "Closing early gives no reward", static_cast<int>(sh * kLineOfHeight * 0.75f), false,
                   centre, y, kInkSoft);
  }
  // Players must always be able to tell an advert from the game.
  AddCentredText(list, "Advertisement", static_cast<int>(sh * kLineOfHeight * 0.75f), false, cx + cw * 0.12f,
                 cy + ch * 0.03f, kInkSoft);

  float barH = sh * kBarHeightOfHeight;
  // The bar's top sits three bar heights above the card's bottom edge, which leaves two below the
  // bar: at a screen height of 1080 the bar is 27 high with 54 under it.
  RectF bar{cx + cw * 0.1f, cy + ch - barH * 3.0f, cw * 0.8f, barH};
  list.AddRect(bar, kBarBack);
  // The view clamps progress to 0..1, so the filled part cannot run past its background.
  list.AddRect({bar.x, bar.y, bar.w * v.progress, bar.h}, rewarded ? kBarRewarded : kBar);

  const HouseAdRect& c = v.closeButton;
  list.AddRect({c.x - outline, c.y - outline, c.width + 2 * outline, c.height + 2 * outline}, kWhite);
  list.AddRect({c.x, c.y, c.width, c.height}, kClose);
  AddCentredText(list, "X", static_cast<int>(c.height * 0.6f), true, c.x + c.width / 2, c.y + c.height * 0.18f,
                 kWhite);
}

}  // namespace hush
