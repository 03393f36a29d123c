/*
 * Switches a hiding place between its closed and open looks, keeping flag, sprite and sound in
 * step; a missing renderer or audio controller is simply skipped.
 */
#include "game/props/Holepipe.h"

#include "engine/render/SpriteRenderer.h"
#include "game/services/AudioObjectController.h"

void Holepipe::Close() {
  state_holepipe = true;
  if (holepipe) holepipe->sprite = closeState;
  if (audioController) audioController->Playe("CloseCabinet");
}

void Holepipe::Open() {
  state_holepipe = false;
  if (holepipe) holepipe->sprite = openState;
  if (audioController) audioController->Playe("OpenCabinet");
}

void Holepipe::Start() {
  if (holepipe) holepipe->sprite = state_holepipe ? closeState : openState;
}
