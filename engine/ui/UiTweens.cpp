/*
 * Each function builds a tween from two lambdas, one reading the component's current value and one
 * writing the next value back, and returns it for the caller to configure. The lambdas hold the
 * raw component pointer, so the same component goes in as the last argument to tie the tween to
 * its lifetime. No state is kept here.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"

namespace hush::UiTweens {

Tween AnchoredPosition(RectTransform* rect, glm::vec2 to, float duration) {
  // Every write sets both axes, so an X or Y tween running on the same rectangle would compete
  // with this one.
  return Tweens::To([rect] { return rect->anchoredPosition(); },
                    [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); }, to, duration, rect);
}

Tween AnchoredPositionX(RectTransform* rect, float to, float duration) {
  // The setter rereads y at each write rather than saving it at the start, so a Y tween can run
  // alongside: with y now at 30, x = 5 writes {5, 30}.
  return Tweens::To([rect] { return rect->anchoredPosition().x; },
                    [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }, to, duration,
                    rect);
}

Tween AnchoredPositionY(RectTransform* rect, float to, float duration) {
  return Tweens::To([rect] { return rect->anchoredPosition().y; },
                    [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, to, duration,
                    rect);
}

Tween FillAmount(UiImage* image, float to, float duration) {
  return Tweens::To([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, to,
                    duration, image);
}

Tween Fade(CanvasGroup* group, float to, float duration) {
  return Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration, group);
}

Tween Fade(Graphic* graphic, float to, float duration) {
  return Tweens::To([graphic] { return graphic->alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, to,
                    duration, graphic);
}

Tween HorizontalNormalizedPosition(ScrollRect* scroll, float to, float duration) {
  return Tweens::To([scroll] { return scroll->horizontalNormalizedPosition(); },
                    [scroll](float v) { scroll->SetHorizontalNormalizedPosition(v); }, to, duration, scroll);
}

}  // namespace hush::UiTweens
