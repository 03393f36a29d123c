/*
 * Registers the layer with the session for as long as it exists, so the static calls can switch it
 * without holding a pointer.
 */
#include "game/ui/CanvasScreenSpace.h"

#include "game/core/Root.h"
#include "game/services/Session.h"

void CanvasScreenSpace::Awake() { Session::Put(this); }

void CanvasScreenSpace::OnDestroy() { Session::Release(this); }

void CanvasScreenSpace::Close() {
  if (CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>()) layer->gameObject()->SetActive(false);
}

void CanvasScreenSpace::Open() {
  CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>();
  // Until initDone is set the layer stays as it is; Close has no such condition.
  if (!layer || !Root::initDone) return;
  layer->gameObject()->SetActive(true);
}
