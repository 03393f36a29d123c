#include "game/props/GamePlayMenu.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/ui/UiImage.h"
#include "game/core/Root.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
// The count-down turns red for its last ten minutes of count-down time.
constexpr float kWarningAt = 10.0f;
constexpr Color kTimerNormal{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTimerWarning{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int64_t kTicksPerSecond = 10'000'000;
}  // namespace

std::string GamePlayMenu::TimerText(float minutes) {
  // The value in 100-ns ticks, cut towards zero, then its minutes and seconds within the hour.
  // A count-down that ran past zero shows 00:00, never a negative time.
  auto ticks = static_cast<int64_t>(static_cast<double>(minutes) * 60.0 * static_cast<double>(kTicksPerSecond));
  if (ticks < 0) ticks = 0;
  int64_t totalSeconds = ticks / kTicksPerSecond;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(totalSeconds / 60 % 60),
                static_cast<int>(totalSeconds % 60));
  return text;
}

Color GamePlayMenu::TimerColor(float minutes) { return minutes > kWarningAt ? kTimerNormal : kTimerWarning; }

void GamePlayMenu::Init(int mode) {
  if (_settingButton) _settingButton->Init([this] { Setting(); });
  if (_powerButton) _powerButton->Init([this] { Power(); });
  if (_useButton) {
    _useButton->Init([this] { Action(); });
    _useButton->gameObject()->SetActive(false);
  }
  if (image && mode >= 0 && mode < static_cast<int>(_iconMode.size())) image->sprite = _iconMode[static_cast<size_t>(mode)];
}

void GamePlayMenu::UpdateTimer(float second) {
  if (!timer) return;
  timer->SetDisplay(TimerText(second));
  timer->SetColor(TimerColor(second));
}

void GamePlayMenu::UpdateComplete(int total) {
  _total = total;
  ShowCount(0);
}

void GamePlayMenu::UpdateComplete() {
  ++_countComplete;
  ShowCount(_countComplete);
}

void GamePlayMenu::ShowCount(int done) {
  if (completeCount) completeCount->SetDisplay(std::to_string(done) + "/" + std::to_string(_total));
}

void GamePlayMenu::OpenButtonAction(std::function<void()> onAction, UseIcon icon) {
  if (_useButton) _useButton->gameObject()->SetActive(true);
  if (_useIcon) {
    size_t i = static_cast<size_t>(icon);
    if (i < _useIcons.size()) _useIcon->sprite = _useIcons[i];
  }
  useAction = std::move(onAction);
}

void GamePlayMenu::CloseButtonAction() {
  if (_useButton) _useButton->gameObject()->SetActive(false);
  useAction = nullptr;
}

void GamePlayMenu::Setting() {
  if (!Root::initDone) return;
  if (UIManager* ui = Root::UIManager()) ui->OpenSetting(false);
}

void GamePlayMenu::Power() {}

void GamePlayMenu::Action() {
  // The action may close the button (and so replace useAction) while it runs.
  if (std::function<void()> action = useAction) action();
}
