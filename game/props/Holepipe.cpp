/*
 * Switches a pipe between occupied and free, keeping flag, sprite and sound in step.
 */
#include "game/props/Holepipe.h"

#include "engine/render/SpriteRenderer.h"
#include "game/props/GameTags.h"
#include "game/services/AudioObjectController.h"

Holepipe::Holepipe() { areaTag = GameTags::kHolepipe; }

void Holepipe::Close() {
  // Set outside the null checks, so State changes even without a renderer or audio controller.
  stateHolepipe = true;
  if (holepipe) holepipe->sprite = closeState;
  if (audioController) audioController->Play("CloseCabinet");
}

void Holepipe::Open() {
  stateHolepipe = false;
  if (holepipe) holepipe->sprite = openState;
  if (audioController) audioController->Play("OpenCabinet");
}

void Holepipe::Start() {
  if (holepipe) holepipe->sprite = stateHolepipe ? closeState : openState;
}
