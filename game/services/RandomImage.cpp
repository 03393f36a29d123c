/*
 * Swaps the object's UI image once, at start, for a random list entry; an empty list changes
 * nothing.
 */
#include "game/services/RandomImage.h"

#include "engine/core/Random.h"
#include "engine/ui/UiImage.h"

void RandomImage::Start() {
  auto* image = gameObject()->GetComponent<hush::UiImage>();
  if (!image || _npcImages.empty()) return;
  image->sprite = _npcImages[hush::Random::Stream("interface").Range(0, static_cast<int>(_npcImages.size()))];
}
