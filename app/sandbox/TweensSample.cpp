// Sandbox sample: every easing curve. One row per curve, named on the left; its dot runs along
// the track and back with that curve, forever, so curves can be compared side by side (the back
// and elastic curves overshoot the track's ends).
#include <string>

#include "app/sandbox/SampleKit.h"
#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace hush::tweens_sample {
namespace {
using namespace SampleKit;

constexpr glm::vec2 kArea{-40.0f, 0.0f};
constexpr int kRowsPerColumn = 16;
constexpr float kRowSpacingUnits = 0.62f;
constexpr float kColumnSpacingUnits = 9.5f;
constexpr float kLabelWidthUnits = 2.6f;
constexpr float kTrackLengthUnits = 5.0f;
constexpr float kRunSeconds = 1.6f;
constexpr float kViewHalfHeightUnits = 5.5f;
constexpr int kLabelPixels = 28;
// A label texture's pixels per world unit: the names stand about a third of a row high.
constexpr float kLabelPixelsPerUnit = 120.0f;

Sprite LabelSprite(const std::string& text) {
  TextStyle style{.pixelSize = kLabelPixels, .bold = true};
  return Sprite{.texture = TextCache::Get().Render(style, text),
                .pivot = {0.0f, 0.5f},
                .pixelsPerUnit = kLabelPixelsPerUnit,
                .name = "label"};
}

void Build() {
  GameObject* board = GameObject::Create("Easing Board");
  board->transform().localPosition = {kArea.x, kArea.y, 0.0f};
  const float left =
      -kColumnSpacingUnits * 0.5f - (kLabelWidthUnits + kTrackLengthUnits) * 0.5f + 0.5f;
  const float top = (kRowsPerColumn - 1) * kRowSpacingUnits * 0.5f;
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    const float x = left + (i / kRowsPerColumn) * kColumnSpacingUnits;
    const float y = top - (i % kRowsPerColumn) * kRowSpacingUnits;
    GameObject* label = SpriteObject(std::string("Curve ") + EaseName(ease), {x, y},
                                     LabelSprite(EaseName(ease)), 2, &board->transform());
    label->GetComponent<SpriteRenderer>()->color = kInk;
    const float trackStart = x + kLabelWidthUnits;
    GameObject* track = SpriteObject("Track", {trackStart + kTrackLengthUnits * 0.5f, y},
                                     SquareSprite(0x4a4458ff, 1.0f), 1, &board->transform());
    track->GetComponent<SpriteRenderer>()->size = {kTrackLengthUnits, 0.08f};
    GameObject* dot =
        SpriteObject("Dot", {trackStart, y}, DiskSprite(i % 2 ? 0x2fb5a8 : 0xf58cbc, 0.32f), 3,
                     &board->transform());
    Tweens::LocalMove(&dot->transform(), {trackStart + kTrackLengthUnits, y, 0.0f}, kRunSeconds)
        .SetEase(ease)
        .SetLoops(-1, LoopType::Yoyo);
  }
  Focus(&board->transform(), kViewHalfHeightUnits);
}

}  // namespace
}  // namespace hush::tweens_sample

HUSH_SANDBOX_SAMPLE(tweens, 60, hush::tweens_sample::Build)
