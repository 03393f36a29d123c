#pragma once
#include <glm/vec2.hpp>

#include "engine/tween/Tweens.h"

namespace hush {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class UiImage;

/// Tween shortcuts for UI values, on the generic getter/setter tween with the UI component as
/// target (destroying it ends the tween quietly). Options chain as on any tween:
/// `UiTweens::AnchoredPosition(card, {0, 0}, 0.4f).SetEase(Ease::OutBack).SetId(this)`.
namespace UiTweens {

/// Moves a rectangle's anchoredPosition.
Tween AnchoredPosition(RectTransform* rect, glm::vec2 to, float duration);
/// Moves a rectangle's anchoredPosition along x only (y stays free for other tweens).
Tween AnchoredPositionX(RectTransform* rect, float to, float duration);
/// Moves a rectangle's anchoredPosition along y only.
Tween AnchoredPositionY(RectTransform* rect, float to, float duration);
/// Moves an image's fillAmount.
Tween FillAmount(UiImage* image, float to, float duration);
/// Fades a canvas group's alpha.
Tween Fade(CanvasGroup* group, float to, float duration);
/// Fades a graphic's colour alpha.
Tween Fade(Graphic* graphic, float to, float duration);
/// Scrolls a scroll view to a horizontal normalized position.
Tween HorizontalNormalizedPosition(ScrollRect* scroll, float to, float duration);

}  // namespace UiTweens
}  // namespace hush
