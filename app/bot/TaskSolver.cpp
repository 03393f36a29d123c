/*
 * Plays a task panel by reading the state of its widgets and answering with at most one tap, press
 * or drag per call. No step list is kept: each call searches the panel afresh, so progress shows
 * through the widgets' own flags. Buttons come first, then hold buttons, movers and carts, and a
 * later kind gets its turn only when no earlier widget is both unfinished and reached by a touch
 * at its centre.
 */
#include "app/bot/TaskSolver.h"

#include <glm/geometric.hpp>

#include "app/bot/BotEyes.h"
#include "app/bot/BotHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/props/ActiveButton.h"
#include "game/props/CartMover.h"
#include "game/props/HoldButton.h"
#include "game/props/Mover.h"
#include "game/ui/PanelTaskUI.h"

namespace {
// The opening slide must be over before the first gesture.
constexpr float kSettleSeconds = 0.45f;
// A pull of the lever goes this far (reference pixels) past the rail's end, which stops it.
constexpr float kLeverOvershootPixels = 40.0f;

glm::vec2 ScreenOf(const hush::Transform* t) {
  if (!t) return glm::vec2(-1.0f);
  auto* rect = t->gameObject()->GetComponent<hush::RectTransform>();
  return rect ? BotEyes::ScreenCenter(rect) : glm::vec2(-1.0f);
}
}  // namespace

bool TaskSolver::IsTaskPanel(const PanelSight& panel) { return dynamic_cast<PanelTaskUI*>(panel.panel.Get()) != nullptr; }

void TaskSolver::Work(const PanelSight& panel, double now, BotHands& hands) {
  auto* task = dynamic_cast<PanelTaskUI*>(panel.panel.Get());
  if (!task || task->tackComplete || panel.openSeconds < kSettleSeconds) return;
  if (!hands.Idle() || now < nextGestureAt_) return;
  hush::GameObject* root = task->gameObject();
  // The pause counts from the start of a gesture, not its end; during a longer hold or drag the
  // Idle check above is what blocks the next one.
  auto gestureDone = [&] { nextGestureAt_ = now + kPauseSeconds; };

  for (ActiveButton* b : root->GetComponentsInChildren<ActiveButton>(false)) {
    if (b->_isActive) continue;
    glm::vec2 at = ScreenOf(&b->transform());
    if (!BotEyes::ReachesFirst(at, b->gameObject())) continue;
    hands.Tap(at);
    return gestureDone();
  }
  for (HoldButton* h : root->GetComponentsInChildren<HoldButton>(false)) {
    // One that is already down is left alone, so it is not tapped again while it fills.
    if (h->_complete || h->_down) continue;
    glm::vec2 at = ScreenOf(&h->transform());
    if (!BotEyes::ReachesFirst(at, h->gameObject())) continue;
    if (h->_enableUp) {
      hands.Press(at, h->_fillTime + kHoldSlackSeconds);
    } else {
      hands.Tap(at);
    }
    return gestureDone();
  }
  for (Mover* m : root->GetComponentsInChildren<Mover>(false)) {
    if (m->_match || !m->_target) continue;
    glm::vec2 from = ScreenOf(&m->transform());
    glm::vec2 to = ScreenOf(m->_target);
    if (!BotEyes::ReachesFirst(from, m->gameObject())) continue;
    hands.Drag(from, to, kDragSeconds);
    return gestureDone();
  }
  for (CartMover* c : root->GetComponentsInChildren<CartMover>(false)) {
    if (!c->_end) continue;
    glm::vec2 from = ScreenOf(&c->transform());
    glm::vec2 to = ScreenOf(c->_end);
    if (!BotEyes::ReachesFirst(from, c->gameObject())) continue;
    // Past the end along the rail's own direction, so the pull surely reaches it.
    glm::vec2 along = to - from;
    float length = glm::length(along);
    // The overshoot scales with screen height: at 720 pixels it is 40 * 720 / 1080, about 27
    // pixels. The length check avoids dividing by zero when both points coincide.
    if (length > 1e-3f) to += along / length * kLeverOvershootPixels * static_cast<float>(hush::Screen::height) / 1080.0f;
    hands.Drag(from, to, kDragSeconds);
    return gestureDone();
  }
}
