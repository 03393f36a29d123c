/*
 * Keeps the occupied flag, the sprite and the sound in step; renderer and audio are optional.
 */
#include "game/props/Cabinet.h"

#include "engine/render/SpriteRenderer.h"
#include "game/props/GameTags.h"
#include "game/services/AudioObjectController.h"

Cabinet::Cabinet() { areaTag = GameTags::kCabinet; }

void Cabinet::Close() {
  stateCabinet = true;
  if (sprDisplay) sprDisplay->sprite = closeCabinet;
  if (audioControl) audioControl->Play("CloseCabinet");
}

void Cabinet::Open() {
  stateCabinet = false;
  if (sprDisplay) sprDisplay->sprite = openCabinet;
  if (audioControl) audioControl->Play("OpenCabinet");
}

void Cabinet::Start() {
  // Sets the sprite directly, because Close or Open would also play a sound.
  if (sprDisplay) sprDisplay->sprite = stateCabinet ? closeCabinet : openCabinet;
}
