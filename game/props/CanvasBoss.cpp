#include "game/props/CanvasBoss.h"

#include "engine/ui/UiImage.h"

using namespace hush;

namespace {
// The doctor says what the level is about early on, then once more a little later.
constexpr float kFirstShowSeconds = 6.0f;
constexpr float kPauseSeconds = 5.0f;
constexpr float kSecondShowSeconds = 4.0f;
}  // namespace

void CanvasBoss::Find(ModeId modeGameType) {
  const Sprite* icon = modeGameType == ModeId::CaptainWoggle ? &iconWinMode2
                       : modeGameType == ModeId::BabyBird    ? &iconWinMode1
                                                             : nullptr;
  // In the mission goal the bubble stays as the doctor was built.
  if (!icon) return;
  if (iconObjectImage) iconObjectImage->sprite = *icon;
  Open();
}

void CanvasBoss::Open() {
  SetBubble(true);
  StopAllRoutines();
  StartRoutine(RunBubble());
}

void CanvasBoss::SetBubble(bool shown) {
  if (boxChatObject) boxChatObject->SetActive(shown);
}

Routine CanvasBoss::RunBubble() {
  co_await Seconds{kFirstShowSeconds};
  SetBubble(false);
  co_await Seconds{kPauseSeconds};
  SetBubble(true);
  co_await Seconds{kSecondShowSeconds};
  SetBubble(false);
}
