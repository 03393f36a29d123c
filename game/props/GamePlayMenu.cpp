#include "game/props/GamePlayMenu.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
// The last ten seconds warn: the warning colour, a swell of the digits and a tick each second.
// Colour alone is not enough (a red-blind player sees the red as dark), hence the pulse and tick.
constexpr int kWarningFromSeconds = 10;
// The digits swell by this much as the shown second changes and shrink back within the fraction
// of a second given.
constexpr float kPulseGrowth = 0.3f;
constexpr float kPulseSeconds = 0.35f;
constexpr const char* kTickSound = "TimerTick";

// The whole seconds shown for a count-down value: rounded up, never below zero.
int ShownSeconds(float seconds) {
  if (!(seconds > 0.0f)) return 0;
  return static_cast<int>(std::ceil(static_cast<double>(seconds)));
}
}  // namespace

std::string GamePlayMenu::TimerText(float seconds) {
  int total = ShownSeconds(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", total / 60, total % 60);
  return text;
}

bool GamePlayMenu::TimerWarns(float seconds) { return ShownSeconds(seconds) <= kWarningFromSeconds; }

float GamePlayMenu::TimerPulse(float seconds) {
  if (!TimerWarns(seconds) || !(seconds > 0.0f)) return 1.0f;
  // Time since the shown second last changed, in count-down seconds.
  float since = static_cast<float>(ShownSeconds(seconds)) - seconds;
  float left = 1.0f - since / kPulseSeconds;
  return left > 0.0f ? 1.0f + kPulseGrowth * left * left : 1.0f;
}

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
  timer->ShowText("hud.timer", {{"time", TimerText(second)}});
  bool warns = TimerWarns(second);
  timer->SetColor(warns ? timerWarningColor : timerColor);
  if (RectTransform* rect = timer->Rect()) rect->transform().localScale = glm::vec3(TimerPulse(second));
  int shown = ShownSeconds(second);
  // One tick per second counted down inside the warning; none for the first value shown, for
  // "0:00" (the time-out has its own sound) or when time is added.
  if (warns && shownSeconds_ >= 0 && shown < shownSeconds_ && shown > 0) AudioManager::Play(kTickSound);
  shownSeconds_ = shown;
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
  if (completeCount) completeCount->ShowText("hud.goalCount", {{"done", done}, {"total", _total}});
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
