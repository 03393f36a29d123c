#include "game/economy/PanelLuckyWheelUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/economy/LastOpenGameStamp.h"
#include "game/ui/RewardedOffer.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {
// The wheel gathers speed at 100 degrees per second each second, holds its top speed for two
// seconds and loses 90 degrees per second each second: a spin of about ten seconds at 360.
constexpr float kSpeedUpDegreesPerSecond2 = 100.0f;
constexpr float kTopSpeedHoldSeconds = 2.0f;
constexpr float kSlowDownDegreesPerSecond2 = 90.0f;
// Six hours between free spins.
constexpr int64_t kFreeSpinTicks = 216'000'000'000;
constexpr int64_t kTicksPerHour = 36'000'000'000;
constexpr int64_t kTicksPerMinute = 600'000'000;
// Stored while the first free spin of a device is still to be taken, so it waits for the
// player however late the first visit to the wheel comes (the tutorial and a level or two may
// come first); the first spin removes it.
constexpr const char* kFirstFreeSpinKey = "FirstFreeSpinDue";
// Stored in the frame an ad pays for a spin and removed in the frame that spin pays its prize:
// an ad spin cut short by a quit or a kill comes back at the next start as a free spin that
// still adds the ad's bonus.
constexpr const char* kPaidAdSpinKey = "AdSpinPending";
constexpr Color kSliceText{1.0f, 1.0f, 1.0f, 1.0f};
// The prize under the pointer is told by size and a heavy outline as well as its yellow, so it
// reads without colour vision and on the yellow and orange slices too.
constexpr Color kSliceLit{1.0f, 0.83f, 0.28f, 1.0f};
constexpr float kSliceOutline = 4.0f;
constexpr float kSliceLitOutline = 7.0f;
constexpr float kSliceLitScale = 1.35f;

void ShowSlice(Text* text, bool lit) {
  if (!text) return;
  text->color = lit ? kSliceLit : kSliceText;
  text->outlineWidth = lit ? kSliceLitOutline : kSliceOutline;
  text->transform().localScale = glm::vec3(lit ? kSliceLitScale : 1.0f);
}

Text* SliceText(GameObject* item) { return item ? item->GetComponentInChildren<Text>(true) : nullptr; }
}  // namespace

void PanelLuckyWheelUI::Init() {
  PanelUI::Init();
  if (_freeButton) _freeButton->Init([this] { StartLockWheel(); });
  if (_videosButton) _videosButton->Init([this] { StartLockWheelAds(); });
  // A first start (or a damaged stamp) finds none: the free spin is there at once, and stays
  // there until it is taken.
  _lastFreeLuckyWheel = LastOpenGameStamp::Load(LocalClock::NowTicks());
  if (_lastFreeLuckyWheel == 0) Settings::SetInt(kFirstFreeSpinKey, 1);
  else if (Settings::HasKey(kFirstFreeSpinKey) || Settings::HasKey(kPaidAdSpinKey)) _lastFreeLuckyWheel = 0;
}

void PanelLuckyWheelUI::Open() {
  std::vector<int> gains(Items.size(), 0);
  for (size_t i = 0; i < Items.size(); ++i) {
    Text* text = SliceText(Items[i]);
    const std::string& s = text ? text->text() : std::string();
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), gains[i]);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) {
      Log::Error("Lucky wheel: slice " + std::to_string(i) + " does not show a whole number of crystals");
      return;
    }
  }
  _gains = std::move(gains);
  if (!_onUpdate) HighlightSlice(-1);  // the last prize's light goes out
  PanelUI::Open();
}

void PanelLuckyWheelUI::StartLockWheel() {
  if (_onUpdate || Items.empty()) return;
  _onUpdate = true;
  StartRoutine(IStartLockWheel(Settings::HasKey(kPaidAdSpinKey) ? _adsGain : 0));
}

void PanelLuckyWheelUI::StartLockWheelAds() {
  if (_onUpdate || Items.empty()) return;
  _onUpdate = true;
  Ref<PanelLuckyWheelUI> self = this;
  RewardedOffer::Request(
      [self] {
        if (!self) return;
        Settings::SetInt(kPaidAdSpinKey, 1);
        self->StartRoutine(self->IStartLockWheel(self->_adsGain));
      },
      [self] {
        // No ad, or closed before it paid: the wheel is free again, nothing spun.
        if (self) self->_onUpdate = false;
      });
}

Routine PanelLuckyWheelUI::IStartLockWheel(int adsGain) {
  _onUpdate = true;
  if (_freeButton) _freeButton->Interactable(false);
  AudioManager::PlayEvent("WheelSpin");
  _speed = 0.0f;
  while (_speed < _circleSpeedRotate) {
    _speed += kSpeedUpDegreesPerSecond2 * Time::unscaledDeltaTime;
    co_await NextFrame{};
  }
  co_await RealSeconds{kTopSpeedHoldSeconds};
  while (_speed > 0.0f) {
    _speed -= kSlowDownDegreesPerSecond2 * Time::unscaledDeltaTime;
    co_await NextFrame{};
  }
  _speed = 0.0f;
  // The wheel eases into the middle of the slice it stopped in: the prize stays the same and
  // the pointer never rests on a line.
  const float stoppedAt = WheelAngle();
  int slice = SliceAt(stoppedAt);
  const float middle = (static_cast<float>(slice) + 0.5f) * 360.0f / static_cast<float>(Items.size());
  for (float t = 0.0f; t < kSettleSeconds;) {
    t += Time::unscaledDeltaTime;
    const float k = std::min(t / kSettleSeconds, 1.0f);
    SetWheelAngle(stoppedAt + (middle - stoppedAt) * (1.0f - (1.0f - k) * (1.0f - k)));
    if (k < 1.0f) co_await NextFrame{};
  }
  _onUpdate = false;
  int prize = slice < static_cast<int>(_gains.size()) ? _gains[slice] : 0;
  Log::Info("Scrool " + std::to_string(slice) + "coins" + std::to_string(prize));
  CollectCrystal(prize + adsGain);
  AudioManager::PlayEvent("WheelPrize");
  if (UIManager* ui = Root::UIManager(); ui && slice < static_cast<int>(Items.size()) && Items[slice]) {
    ui->ShowCrystalFx(Items[slice]->transform().position(), prize + adsGain);
  }
  // The prize that paid stays lit under the pointer until the next spin or opening.
  HighlightSlice(slice);
}

void PanelLuckyWheelUI::SetWheelAngle(float degrees) {
  if (!_circleTransform) return;
  glm::vec3 euler = _circleTransform->localEulerAngles();
  euler.z = degrees;
  _circleTransform->SetLocalEulerAngles(euler);
}

void PanelLuckyWheelUI::CollectCrystal(int crystal) {
  _lastFreeLuckyWheel = LastOpenGameStamp::Advance(LocalClock::NowTicks());
  Settings::DeleteKey(kFirstFreeSpinKey);
  Settings::DeleteKey(kPaidAdSpinKey);
  if (GameManager* gm = Root::GameManager()) gm->GainCurrencyCrystal(crystal);
}

void PanelLuckyWheelUI::FreeButtonInteractable(bool interactable) {
  if (_freeButton) {
    _freeButton->gameObject()->SetActive(interactable);
    // A spin greys the free button out; it is pressable again once the next free spin is due.
    if (interactable) _freeButton->Interactable(true);
  }
  if (_videosButton) _videosButton->gameObject()->SetActive(!interactable);
}

void PanelLuckyWheelUI::Update() {
  if (_onUpdate) {
    if (_circleTransform) {
      glm::vec3 euler = _circleTransform->localEulerAngles();
      euler.z = std::fmod(euler.z + _speed * Time::unscaledDeltaTime, 360.0f);
      _circleTransform->SetLocalEulerAngles(euler);
    }
    int slice = SliceAt(WheelAngle());
    if (slice != _index) {
      HighlightSlice(slice);
      AudioManager::PlayCue("WheelTick");
    }
    return;
  }
  // A clock set back before the last spin waits the longer time: the stamp never moves back.
  int64_t now = LocalClock::NowTicks();
  int64_t remaining = _lastFreeLuckyWheel + kFreeSpinTicks - now;
  if (remaining <= 0) {
    FreeButtonInteractable(true);
    if (_timerFree) _timerFree->ShowText("wheel.freeSpin");
  } else {
    FreeButtonInteractable(false);
    if (_timerFree) {
      _timerFree->ShowText("wheel.wait", {{"h", static_cast<long long>(remaining / kTicksPerHour)},
                                           {"m", static_cast<long long>(remaining % kTicksPerHour / kTicksPerMinute)}});
    }
  }
}

float PanelLuckyWheelUI::WheelAngle() const {
  if (!_circleTransform) return 0.0f;
  float angle = std::fmod(_circleTransform->localEulerAngles().z, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle >= 360.0f ? 0.0f : angle;
}

int PanelLuckyWheelUI::SliceAt(float angle) const {
  int n = static_cast<int>(Items.size());
  if (n == 0) return 0;
  int slice = static_cast<int>(angle / (360.0f / static_cast<float>(n)));
  return slice < 0 ? 0 : slice >= n ? n - 1 : slice;
}

void PanelLuckyWheelUI::HighlightSlice(int slice) {
  for (GameObject* item : Items) ShowSlice(SliceText(item), false);
  if (slice >= 0 && slice < static_cast<int>(Items.size())) ShowSlice(SliceText(Items[slice]), true);
  _index = slice;
}
