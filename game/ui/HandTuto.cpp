/*
 * Shows a hand at the pointer while the screen is pressed. Update turns changes in the press into
 * fades, and LateUpdate moves the hand's rectangle and then picks a spot for the image around it.
 * Fades carry this component as their id, so a new one can replace the old and OnDestroy can stop
 * them.
 */
#include "game/ui/HandTuto.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

using namespace hush;

void HandTuto::Start() {
  switch (handType) {
    case HandType::woman:
      if (_imageHandMan) _imageHandMan->gameObject()->SetActive(false);
      break;
    case HandType::man:
      if (_imageHandWoman) _imageHandWoman->gameObject()->SetActive(false);
      break;
    case HandType::none: gameObject()->SetActive(false); break;
  }
  // A fade of zero length, so the image starts clear, in step with hide being true.
  FadeTo(0.0f, 0.0f);
}

void HandTuto::FadeTo(float alpha, float seconds) {
  UiImage* image = imageHand();
  if (!image) return;
  // Real seconds, so the hand answers the finger over a frozen level too.
  UiTweens::Fade(image, alpha, seconds).SetUpdate(true).SetId(this);
}

void HandTuto::Update() {
  bool pressed = Input::IsPointerDown();
  // Comparing the press with hide starts a fade only when the press changes, not on each frame.
  if (pressed && hide) {
    // The fade under way is stopped first, or two would write the same alpha.
    Tweens::Kill(this);
    FadeTo(1.0f, timeFade);
    hide = false;
  } else if (!pressed && !hide) {
    Tweens::Kill(this);
    FadeTo(0.0f, timeFade);
    hide = true;
  }
}

void HandTuto::LateUpdate() {
  // localPosition is relative to the parent, so the screen point is converted into the parent's
  // rectangle; if that fails the hand stays put.
  RectTransform* parent = _rectHand ? _rectHand->parentRectTransform() : nullptr;
  glm::vec2 local{0.0f};
  if (parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, Input::PointerPosition(), Camera::main(), &local)) {
    _rectHand->transform().localPosition = glm::vec3(local, 0.0f);
  }
  // Comes after the move, because the places are tested by world corners, which shift with the
  // hand.
  PlaceImage();
}

namespace {
// An upright box around a rectangle's corners. It starts inside out, so the first corner sets both
// limits.
struct Box {
  glm::vec2 lo{1e30f}, hi{-1e30f};
  explicit Box(const RectTransform& r) {
    for (const glm::vec3& c : r.GetWorldCorners()) {
      lo = glm::min(lo, glm::vec2(c));
      hi = glm::max(hi, glm::vec2(c));
    }
  }
  // Strict comparisons: boxes spanning 0 to 10 and 10 to 20 only touch, and do not overlap.
  bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  bool Inside(const Box& o) const { return lo.x >= o.lo.x && lo.y >= o.lo.y && hi.x <= o.hi.x && hi.y <= o.hi.y; }
};
}  // namespace

void HandTuto::PlaceImage() {
  UiImage* image = imageHand();
  RectTransform* rect = image ? image->rectTransform() : nullptr;
  RectTransform* screen = _rectHand ? _rectHand->parentRectTransform() : nullptr;
  if (!rect || !screen || places.empty()) return;
  auto clear = [&] {
    const Box hand(*rect);
    if (!hand.Inside(Box(*screen))) return false;
    // Entries that are gone or inactive are skipped.
    for (const Ref<RectTransform>& keep : keepClear) {
      if (keep && keep->gameObject()->activeInHierarchy() && hand.Overlaps(Box(*keep))) return false;
    }
    return true;
  };
  for (glm::vec2 place : places) {
    // Each place is really applied before the test, since clear() measures the image where it
    // stands.
    rect->transform().localPosition = glm::vec3(place, 0.0f);
    if (clear()) return;
  }
  // Nowhere clear (a finger on the line itself): the first place.
  rect->transform().localPosition = glm::vec3(places.front(), 0.0f);
}

void HandTuto::OnDestroy() { Tweens::Kill(this); }
