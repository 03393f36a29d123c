/*
 * Turns the frame's raw pointer events into handler calls on UI objects. Process lays out the
 * canvases, feeds the events to HandleEvent, then updates the hover and lets navigation run. Each
 * press keeps its own PointerEventData in pressed_ from Down to Up, and Press, Move and Release
 * work on that record, so the targets chosen at the press stay with the gesture. FindHandler picks
 * the receiving object by climbing from the raycast hit, and Send delivers to its components.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

namespace hush {
namespace {

// The components of an object that hear interface H: active and enabled ones only.
template <class H>
bool Hears(GameObject* go) {
  if (!go || !go->activeInHierarchy() || go->isDestroying()) return false;
  for (auto& c : go->components()) {
    if (dynamic_cast<H*>(c.get()) && c->enabled()) return true;
  }
  return false;
}

// The first object from go up through its parents with a component hearing H.
template <class H>
GameObject* FindHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    if (Hears<H>(t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

// Calls fn on every component of go hearing H. Handlers may destroy or deactivate objects, so
// the list is taken first and each component is checked again before its call.
template <class H, class F>
void Send(GameObject* go, F&& fn) {
  if (!Hears<H>(go)) return;
  // Refs let a component destroyed by an earlier handler read as null in the loop below, where a
  // raw pointer would dangle.
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components()) {
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled() || c->gameObject()->isDestroying()) continue;
    fn(*dynamic_cast<H*>(c));
  }
}

}  // namespace

EventSystem::EventSystem() : navigation_(std::make_unique<UiNavigation>()) {
  // Runs while the scene is paused too, only to end gestures whose finger lifts meanwhile.
  systemId_ = Engine::Get().AddSystem(FrameStage::Input, [this] { Process(); }, 0, true);
}

EventSystem::~EventSystem() = default;

GameObject* EventSystem::ClickTargetAt(glm::vec2 screen) const {
  return FindHandler<IPointerClickHandler>(Raycast(screen).gameObject);
}

void EventSystem::UpdateHover() {
  glm::vec2 at;
  GameObject* target = Input::HoverPosition(at) ? FindHandler<IPointerEnterHandler>(Raycast(at).gameObject) : nullptr;
  GameObject* old = hovered_.Get();
  if (target == old) return;
  // Stored before the calls, so a handler that causes another hover check finds the new target
  // already in place.
  hovered_ = target;
  Send<IPointerExitHandler>(old, [](IPointerExitHandler& h) { h.OnPointerExit(); });
  Send<IPointerEnterHandler>(target, [](IPointerEnterHandler& h) { h.OnPointerEnter(); });
}

EventSystem& EventSystem::Get() { return Engine::Get().Service<EventSystem>(); }

void EventSystem::Register(Canvas* canvas) {
  // The index only grows, so canvases with equal sortingOrder keep their registration order when
  // sorted.
  canvas->creationIndex_ = nextCanvasIndex_++;
  canvases_.push_back(canvas);
}

void EventSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> EventSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (c->isActiveAndEnabled() && !c->gameObject()->isDestroying() && c->isRootCanvas()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex() < b->creationIndex();
  });
  return out;
}

RaycastResult EventSystem::Raycast(glm::vec2 screen) const {
  auto canvases = SortedCanvases();
  // The list runs bottom first, so it is searched backwards and the topmost canvas with a hit
  // wins.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (GameObject* hit = (*it)->Raycast(screen)) return {hit, *it, (*it)->eventCamera()};
  }
  return {};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = overTarget_.find(pointerId);
  return it != overTarget_.end() && it->second;
}

void EventSystem::Process() {
  if (Engine::Get().IsScenePaused()) {
    // A full-screen overlay has the pointer: the UI below hears no press or drag, but a press
    // that began before it ends (without a click), so no stick stays held.
    for (const PointerEvent& e : Input::PointerEvents()) {
      auto it = pressed_.find(e.pointerId);
      if (e.type != PointerEventType::Up || it == pressed_.end()) continue;
      PointerEventData d = it->second;
      // Erased before Release runs its handlers, so this pointer no longer counts as pressed while
      // they execute. The copy in d keeps the gesture's data alive.
      pressed_.erase(it);
      d.eligibleForClick = false;
      Release(d, d.position);
    }
    return;
  }
  // Layout comes first because the raycasts below test rectangles, which must match the current
  // screen.
  for (Canvas* c : SortedCanvases()) c->UpdateLayout();
  for (const PointerEvent& e : Input::PointerEvents()) HandleEvent(e);
  UpdateHover();
  navigation_->Process();
}

void EventSystem::HandleEvent(const PointerEvent& e) {
  auto it = pressed_.find(e.pointerId);
  switch (e.type) {
    case PointerEventType::Down: {
      if (it != pressed_.end()) {
        // The release of the previous press was lost (focus change): end it without a click.
        PointerEventData lost = it->second;
        lost.eligibleForClick = false;
        Release(lost, lost.position);
      }
      PointerEventData& d = pressed_[e.pointerId];
      // After a lost release the old entry is still in the map, so this clears its targets and
      // drag state.
      d = PointerEventData{};
      d.pointerId = e.pointerId;
      // Press gets the map entry itself, not a copy. What a handler changes in it, such as
      // clearing useDragThreshold, therefore lasts into later Move calls.
      Press(d, e.position);
      break;
    }
    case PointerEventType::Move:
      if (it != pressed_.end()) {
        Move(it->second, e.position);
      } else {
        // With no press there is no gesture to advance, so only the answer of
        // IsPointerOverGameObject changes.
        overTarget_[e.pointerId] = Raycast(e.position).gameObject != nullptr;
      }
      break;
    case PointerEventType::Up:
      if (it != pressed_.end()) {
        PointerEventData d = it->second;
        // As in the paused case, the entry goes before the handlers run.
        pressed_.erase(it);
        Release(d, e.position);
      }
      break;
  }
}

void EventSystem::Press(PointerEventData& d, glm::vec2 position) {
  d.position = d.pressPosition = position;
  d.delta = glm::vec2(0.0f);
  RaycastResult hit = Raycast(position);
  overTarget_[d.pointerId] = hit.gameObject != nullptr;
  d.pointerCurrentRaycast = hit.gameObject;
  d.rawPointerPress = hit.gameObject;
  d.pressEventCamera = hit.camera;
  // The record holds a raw camera pointer; this handle is what Move and Release read it back from,
  // so a camera destroyed during the gesture becomes null.
  pressCameras_[d.pointerId] = hit.camera;
  d.eligibleForClick = true;
  // A down handler anywhere up the chain is preferred to a click handler, even a nearer one. The
  // fallback lets an object that only hears clicks take the press.
  GameObject* press = FindHandler<IPointerDownHandler>(hit.gameObject);
  if (!press) press = FindHandler<IPointerClickHandler>(hit.gameObject);
  d.pointerPress = press;
  // Looked up separately from the press, so a button can take the press while a scroll view above
  // it takes the drag.
  d.pointerDrag = FindHandler<IDragHandler>(hit.gameObject);
  Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  Send<IInitializePotentialDragHandler>(d.pointerDrag.Get(),
                                        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerEventData& d, glm::vec2 position) {
  d.pressEventCamera = pressCameras_[d.pointerId].Get();
  d.delta = position - d.position;
  d.position = position;
  // An event without movement sends nothing and leaves the previous raycast result in place.
  if (d.delta == glm::vec2(0.0f)) return;
  RaycastResult hit = Raycast(position);
  overTarget_[d.pointerId] = hit.gameObject != nullptr;
  d.pointerCurrentRaycast = hit.gameObject;
  GameObject* drag = d.pointerDrag.Get();
  if (!drag) return;
  if (!d.dragging) {
    // Measured from the press point, not the last position, so slow movement adds up. With the
    // default of 10, an offset of (6, 8) has length 10 and starts the drag.
    bool past = glm::length(position - d.pressPosition) >= dragThresholdPixels;
    if (d.useDragThreshold && !past) return;
    d.dragging = true;
    Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // A drag taken over by another object (a scroll view behind a button) ends the press.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
      Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      d.pointerPress.Reset();
    }
  }
  // Read again because OnBeginDrag may have destroyed the target or changed pointerDrag. The event
  // that starts the drag also delivers its first OnDrag, with the same delta.
  Send<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d, glm::vec2 position) {
  // The last stretch is played as a normal move first, so the drag handler gets the final delta.
  // It can even start a drag, which may cancel the click.
  if (position != d.position) Move(d, position);
  d.pressEventCamera = pressCameras_[d.pointerId].Get();
  d.delta = glm::vec2(0.0f);
  RaycastResult hit = Raycast(position);
  // A released pointer counts as over nothing until its next Move or Down.
  overTarget_[d.pointerId] = false;
  d.pointerCurrentRaycast = hit.gameObject;
  GameObject* press = d.pointerPress.Get();
  Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit.gameObject);
  // The release must resolve to the object that took the press. Sliding off a button before
  // letting go gives it OnPointerUp but no click.
  if (press && d.eligibleForClick && clickTarget == press) {
    Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  // Sent last, with dragging still true, so the up and click handlers can tell that the gesture
  // was a drag.
  if (d.dragging) Send<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
}

}  // namespace hush
