#include "engine/ui/UiNavigation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace hush {
namespace {
// Sunny yellow on the art's ink outline, so the ring reads on every face colour and backdrop.
const Color kRingInner = Color::FromHex(0xffd447);
const Color kRingOuter = Color::FromHex(0x2b2235);
// A button this faint is not there for the player.
constexpr float kMinVisibleAlpha = 0.05f;
// Sideways distance counts this much more than distance ahead when choosing the next button
// in a direction, so a move stays in its row or column.
constexpr float kSidewaysWeight = 2.0f;

// The button's rectangle in screen pixels (top-left origin), or an empty one.
RectF ScreenRect(const Button* button) {
  auto* rt = button->gameObject()->GetComponent<RectTransform>();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return {};
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const glm::vec3& corner : rt->GetWorldCorners()) {
    glm::vec2 p = canvas->WorldToScreen(corner);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

glm::vec2 Centre(const RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// The button nearest the middle of the screen, where the eye is (the first of equals in order).
Button* NearestMiddle(const std::vector<Button*>& order) {
  glm::vec2 middle = glm::vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) * 0.5f;
  Button* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Button* b : order) {
    float distance = glm::length(Centre(ScreenRect(b)) - middle);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = b;
    }
  }
  return best;
}

bool AnyKeyDown(std::initializer_list<int> keys) {
  return std::any_of(keys.begin(), keys.end(), [](int k) { return Input::GetKeyDown(k); });
}
}  // namespace

UiNavigation::UiNavigation() { RenderSystem::Get().AddSource(this); }

UiNavigation::~UiNavigation() {
  if (!Engine::Exists()) return;
  if (auto* rs = Engine::Get().FindService<RenderSystem>()) rs->RemoveSource(this);
}

void UiNavigation::ClaimKeys() { claimFrame_ = Time::frameCount; }

bool UiNavigation::keysClaimed() const { return claimFrame_ >= Time::frameCount - 1; }

Button* UiNavigation::focused() const { return focused_.Get(); }

void UiNavigation::Focus(Button* button) {
  Button* old = focused_.Get();
  if (old == button) return;
  if (old) old->SetFocused(false);
  focused_ = button;
  if (button) button->SetFocused(true);
}

namespace {
enum class Reach { Gone, Covered, Reachable };

Reach ReachOf(const Button* button) {
  if (!button || !button->isActiveAndEnabled() || button->gameObject()->isDestroying()) return Reach::Gone;
  if (!button->IsInteractable() || CanvasGroup::EffectiveAlpha(button->gameObject()) < kMinVisibleAlpha) return Reach::Gone;
  RectF r = ScreenRect(button);
  if (r.Empty()) return Reach::Gone;
  glm::vec2 c = Centre(r);
  if (c.x < 0.0f || c.y < 0.0f || c.x >= static_cast<float>(Screen::width) || c.y >= static_cast<float>(Screen::height)) {
    return Reach::Gone;
  }
  // What a tap on its middle would click: itself, not a panel or backdrop over it.
  return EventSystem::Get().ClickTargetAt(c) == button->gameObject() ? Reach::Reachable : Reach::Covered;
}

// Panels opened from panels rarely nest deeper; older entries are dropped beyond this.
constexpr size_t kMaxCovered = 8;
}  // namespace

bool UiNavigation::IsReachable(const Button* button) { return ReachOf(button) == Reach::Reachable; }

bool UiNavigation::IsCovered(const Button* button) { return ReachOf(button) == Reach::Covered; }

void UiNavigation::RestoreCovered() {
  while (!covered_.empty()) {
    Reach reach = ReachOf(covered_.back().Get());
    if (reach == Reach::Covered) return;  // its panel is still over it
    if (reach == Reach::Reachable) Focus(covered_.back().Get());
    covered_.pop_back();
    if (reach == Reach::Reachable) return;
  }
}

std::vector<Button*> UiNavigation::Reachable() const {
  struct Item {
    Button* button;
    RectF rect;
  };
  std::vector<Item> items;
  for (Button* b : FindObjectsOfType<Button>()) {
    if (IsReachable(b)) items.push_back({b, ScreenRect(b)});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return Centre(a.rect).y < Centre(b.rect).y; });
  // Rows: a button whose middle lies within half the height of a row's first button from that
  // button's middle is in the same row; each row reads left to right.
  std::vector<Button*> out;
  for (size_t begin = 0; begin < items.size();) {
    size_t end = begin + 1;
    float rowY = Centre(items[begin].rect).y, half = items[begin].rect.h * 0.5f;
    while (end < items.size() && Centre(items[end].rect).y - rowY <= half) ++end;
    std::sort(items.begin() + static_cast<ptrdiff_t>(begin), items.begin() + static_cast<ptrdiff_t>(end),
              [](const Item& a, const Item& b) { return Centre(a.rect).x < Centre(b.rect).x; });
    for (size_t i = begin; i < end; ++i) out.push_back(items[i].button);
    begin = end;
  }
  return out;
}

void UiNavigation::EnterCoveringPanel() {
  Button* best = NearestMiddle(Reachable());
  glm::vec2 bestAt = best ? Centre(ScreenRect(best)) : glm::vec2(0.0f);
  // A card still sliding or scaling in would be judged by where it passes, and the first
  // button to come up from below (a price) is no place to be left with Enter under a finger.
  if (best && best == entering_.Get() && bestAt == enteringAt_) {
    Focus(best);
    enterCovering_ = false;
    entering_ = nullptr;
    return;
  }
  entering_ = best;
  enteringAt_ = bestAt;
}

void UiNavigation::Step(int delta) {
  std::vector<Button*> order = Reachable();
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focused());
  int n = static_cast<int>(order.size());
  int index = it == order.end() ? (delta > 0 ? 0 : n - 1) : ((static_cast<int>(it - order.begin()) + delta) % n + n) % n;
  Focus(order[static_cast<size_t>(index)]);
}

void UiNavigation::Move(glm::vec2 d) {
  std::vector<Button*> order = Reachable();
  if (order.empty()) return;
  Button* from = focused();
  // Nothing chosen yet: whichever way the arrow points.
  if (!from) {
    Focus(NearestMiddle(order));
    return;
  }
  glm::vec2 origin = Centre(ScreenRect(from));
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : order) {
    if (b == from) continue;
    glm::vec2 v = Centre(ScreenRect(b)) - origin;
    float ahead = glm::dot(v, d);
    if (ahead <= 1.0f) continue;
    float sideways = std::fabs(v.x * d.y - v.y * d.x);
    float score = ahead + kSidewaysWeight * sideways;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (best) Focus(best);
}

glm::vec2 UiNavigation::HeldDirection() const {
  glm::vec2 d{0.0f};
  if (Input::GetKey(Key::Right) || Input::GetGamepadButton(GamepadButton::DpadRight)) d.x += 1.0f;
  if (Input::GetKey(Key::Left) || Input::GetGamepadButton(GamepadButton::DpadLeft)) d.x -= 1.0f;
  if (Input::GetKey(Key::Down) || Input::GetGamepadButton(GamepadButton::DpadDown)) d.y += 1.0f;
  if (Input::GetKey(Key::Up) || Input::GetGamepadButton(GamepadButton::DpadUp)) d.y -= 1.0f;
  if (d == glm::vec2(0.0f)) {
    // The stick reads y up; the screen runs y down. Only its main lean counts.
    glm::vec2 s = Input::GetGamepadStick(GamepadStick::Left);
    if (std::max(std::fabs(s.x), std::fabs(s.y)) >= kStickThreshold) {
      d = std::fabs(s.x) >= std::fabs(s.y) ? glm::vec2(s.x > 0 ? 1.0f : -1.0f, 0.0f) : glm::vec2(0.0f, s.y > 0 ? -1.0f : 1.0f);
    }
  }
  return d;
}

glm::vec2 UiNavigation::PressedDirection() const {
  // A key pressed and let go within one frame is not held, but still a step.
  if (Input::GetKeyDown(Key::Right) || Input::GetGamepadButtonDown(GamepadButton::DpadRight)) return {1.0f, 0.0f};
  if (Input::GetKeyDown(Key::Left) || Input::GetGamepadButtonDown(GamepadButton::DpadLeft)) return {-1.0f, 0.0f};
  if (Input::GetKeyDown(Key::Down) || Input::GetGamepadButtonDown(GamepadButton::DpadDown)) return {0.0f, 1.0f};
  if (Input::GetKeyDown(Key::Up) || Input::GetGamepadButtonDown(GamepadButton::DpadUp)) return {0.0f, -1.0f};
  return {0.0f, 0.0f};
}

void UiNavigation::Process() {
  if (keysClaimed()) {
    Focus(nullptr);
    enterCovering_ = false;
    heldDirection_ = glm::vec2(0.0f);
    return;
  }
  // A tap or a click: the player is back on the pointer, and a ring would only be in the way.
  for (const PointerEvent& e : Input::PointerEvents()) {
    if (e.type == PointerEventType::Down) {
      Focus(nullptr);
      covered_.clear();
      enterCovering_ = false;
    }
  }
  if (focused() && !IsReachable(focused())) {
    if (IsCovered(focused())) {
      covered_.push_back(focused_);
      if (covered_.size() > kMaxCovered) covered_.erase(covered_.begin());
      enterCovering_ = true;
      entering_ = nullptr;
    }
    Focus(nullptr);
  }
  if (!focused()) RestoreCovered();
  // Only while the panel that covered the chosen button is still over it.
  if (!focused() && enterCovering_ && !covered_.empty() && IsCovered(covered_.back().Get())) EnterCoveringPanel();
  else enterCovering_ = false;

  if (Input::GetKeyDown(Key::Tab)) {
    Step(Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift) ? -1 : 1);
  }
  glm::vec2 pressed = PressedDirection();
  glm::vec2 held = HeldDirection();
  if (pressed != glm::vec2(0.0f)) {
    Move(pressed);
    heldDirection_ = held;
    heldSeconds_ = 0.0f;
    nextRepeat_ = kRepeatDelaySeconds;
  } else if (held != glm::vec2(0.0f) && held == heldDirection_) {
    heldSeconds_ += Time::unscaledDeltaTime;
    if (heldSeconds_ >= nextRepeat_) {
      Move(held);
      nextRepeat_ += kRepeatSeconds;
    }
  } else if (held != heldDirection_) {
    // The stick leant over (it has no press edge), or the direction changed under a held key.
    if (held != glm::vec2(0.0f)) Move(held);
    heldDirection_ = held;
    heldSeconds_ = 0.0f;
    nextRepeat_ = kRepeatDelaySeconds;
  }

  bool activate = AnyKeyDown({Key::Return, Key::KeypadEnter, Key::Space}) || Input::GetGamepadButtonDown(GamepadButton::A);
  if (activate) {
    if (Button* b = focused()) b->Click();
  }
}

int UiNavigation::DrawOrder() const { return INT_MAX - 1; }

void UiNavigation::SubmitDraw(DrawList& list) {
  Button* b = focused();
  if (!b || !IsReachable(b)) return;
  RectF r = ScreenRect(b);
  float t = std::max(2.0f, kRingPixelsAt1080 * static_cast<float>(Screen::height) / 1080.0f);
  // A slow breath, so the eye finds the ring without it nagging.
  float alpha = 0.8f + 0.2f * std::sin(static_cast<float>(Time::unscaledTimeAsDouble) * 4.0f);
  list.SetOrder({.space = DrawSpace::Screen, .sortingLayer = INT_MAX - 1});
  auto frame = [&](float inset, float width, Color colour) {
    RectF o{r.x - inset, r.y - inset, r.w + 2 * inset, r.h + 2 * inset};
    list.AddRect({o.x, o.y, o.w, width}, colour);
    list.AddRect({o.x, o.yMax() - width, o.w, width}, colour);
    list.AddRect({o.x, o.y + width, width, o.h - 2 * width}, colour);
    list.AddRect({o.xMax() - width, o.y + width, width, o.h - 2 * width}, colour);
  };
  frame(2.4f * t, 2.4f * t, kRingOuter.WithAlpha(alpha));
  frame(1.9f * t, 1.4f * t, kRingInner.WithAlpha(alpha));
}

}  // namespace hush
