/*
 * Flies a pool of sprites from a point to the currency counter in two legs, a random burst and
 * then the run to the target. StartEffect marks each sprite it uses as flying and chains the
 * tweens, and Landed clears the mark. The number of marks, held in _inFlight, decides when the
 * counter may hide again.
 */
#include "game/ui/PanelCoinEffect.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/services/AudioManager.h"

using namespace hush;

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kTwoPi = 6.2831853f;
// The counter stays a moment after the last landing so the player sees the new amount.
constexpr float kCounterLingerSeconds = 0.6f;

float LegSeconds(glm::vec3 from, glm::vec3 to, float speed) {
  // Constant speed gives the time: 10 units at speed 5 take 2 seconds. A speed of zero or less
  // gives 0, which avoids the division.
  return speed > 0.0f ? glm::distance(from, to) / speed : 0.0f;
}
}  // namespace

void PanelCoinEffect::Awake() {
  for (Transform* coin : _effectCoin) {
    if (!coin) continue;
    coin->localScale = glm::vec3(0.0f);
    // Idle sprites are switched off as well, so they cost nothing to draw.
    coin->gameObject()->SetActive(false);
  }
  _flying.assign(_effectCoin.size(), false);
  if (_counter) _counter->SetActive(false);
}

void PanelCoinEffect::FromPositionToCoin(glm::vec3 position, int count, const std::string& sound) {
  if (!_targetCoin) return;
  StartEffect(position, _targetCoin->position(), count, sound);
}

void PanelCoinEffect::StartEffect(glm::vec3 start, glm::vec3 target, int count, const std::string& sound) {
  // Matches the flags to the sprite list in case it has changed size; added entries start as not
  // flying.
  _flying.resize(_effectCoin.size(), false);
  // Speed and radius are in the effect's own units; on a canvas they follow its scale.
  float unit = transform().lossyScale().x;
  // At a scale of 0.5, an _effectSpeed of 1000 covers 500 world units a second.
  float speed = _effectSpeed * unit;
  float force = _effectForce * unit;
  for (int i = 0; i < count && i < static_cast<int>(_effectCoin.size()); ++i) {
    Transform* coin = _effectCoin[i];
    if (!coin) continue;
    // A sprite taken over in mid-flight is already counted, so counting it again would keep
    // _inFlight above zero after the last landing.
    if (!_flying[i]) ++_inFlight;
    _flying[i] = true;
    coin->gameObject()->SetActive(true);
    coin->SetPosition(start);
    coin->localScale = glm::vec3(0.0f);
    float angle = Random::Stream("interface").Value() * kTwoPi;
    float radius = force * Random::Stream("interface").Value();
    // Angle 0 points straight up, as sine drives x and cosine drives y; depth stays that of the
    // start.
    glm::vec3 burst{start.x + std::sin(angle) * radius, start.y + std::cos(angle) * radius, start.z};
    // Must come before the new tweens. It also stops a shrink begun by Landed, whose completion
    // would switch the reused sprite off.
    Tweens::KillTarget(coin);
    Tweens::Scale(coin, 1.0f, kPopSeconds).SetUpdate(true);
    Tweens::Move(coin, burst, LegSeconds(start, burst, speed))
        .SetEase(Ease::InQuad)
        .SetUpdate(true)
        .OnComplete([this, coin, target, sound, speed] {
          // Played at the turn, once per sprite; the second leg is timed from where the sprite
          // then is.
          AudioManager::Play(sound);
          Tweens::Move(coin, target, LegSeconds(coin->position(), target, speed))
              .SetEase(Ease::OutQuad)
              .SetUpdate(true)
              .OnComplete([this, coin] { Landed(coin); });
        });
  }
  // Also true when only an earlier flight is still under way; with nothing flying the counter is
  // left alone.
  if (_inFlight > 0) ShowCounter(true);
}

void PanelCoinEffect::Landed(Transform* coin) {
  Tweens::Scale(coin, 0.0f, kPopSeconds).SetUpdate(true).OnComplete([coin] { coin->gameObject()->SetActive(false); });
  for (size_t i = 0; i < _effectCoin.size(); ++i) {
    // The flag is tested too, so _inFlight drops once for each sprite marked as flying.
    if (_effectCoin[i] == coin && _flying[i]) {
      _flying[i] = false;
      --_inFlight;
    }
  }
  if (_inFlight == 0 && _counter) {
    Tweens::Kill(this);
    // The count is read again when the delay ends, so the counter stays if sprites are flying by
    // then.
    Tweens::DelayedCall(kCounterLingerSeconds, [this] { if (_inFlight == 0) ShowCounter(false); }, true)
        .SetId(this)
        .SetTarget(this);
  }
}

void PanelCoinEffect::ShowCounter(bool show) {
  if (!_counter) return;
  // Cancels a pending hide, so the timer of an earlier flight cannot remove the counter during a
  // new one.
  Tweens::Kill(this);
  _counter->SetActive(show);
}

void PanelCoinEffect::TestFromCentreToCoin() {
  if (_targetCoin) StartEffect(transform().position(), _targetCoin->position(), 20, "CollectCoin");
}
