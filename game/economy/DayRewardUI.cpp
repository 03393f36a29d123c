/*
 * Looks up a reward card's mark objects by path and switches them on; nothing here switches them
 * off.
 */
#include "game/economy/DayRewardUI.h"

#include "engine/core/GameObject.h"

using namespace hush;

namespace {
GameObject* Child(const Component* card, const char* path) {
  Transform* t = card->transform().Find(path);
  return t ? t->gameObject() : nullptr;
}
void Show(GameObject* mark) {
  if (mark) mark->SetActive(true);
}
}  // namespace

// Fills only empty slots, so marks already assigned are kept. A path that isn't found leaves null,
// which Show skips.
void DayRewardUI::FindMarks() {
  if (!_canClaim) _canClaim = Child(this, "Reward/CanGet");
  if (!_claimed) _claimed = Child(this, "Reward/Claimed");
  if (!_claimParticle) _claimParticle = Child(this, "Get_rewardEFF");
}

void DayRewardUI::CanClaim() { Show(_canClaim); }

void DayRewardUI::Claimed() { Show(_claimed); }

void DayRewardUI::Claim() {
  Show(_claimed);
  Show(_claimParticle);
}
