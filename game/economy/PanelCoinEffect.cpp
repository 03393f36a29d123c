/*
 * Flies a burst of coins from one point to another, using the fixed set of transforms in
 * _effectCoin. Awake shrinks them to nothing, and StartEffect then gives each coin a chain of
 * tweens: pop up to full size while scattering, fly to the target, shrink away. Nothing is created
 * or destroyed, so a new effect takes over coins still in flight.
 */
#include "game/economy/PanelCoinEffect.h"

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

// Travel time at constant speed: 300 units at speed 600 take 0.5 s. A speed of zero or less gives
// 0 instead of a division by zero.
float LegSeconds(glm::vec3 from, glm::vec3 to, float speed) {
  return speed > 0.0f ? glm::distance(from, to) / speed : 0.0f;
}
}  // namespace

void PanelCoinEffect::Awake() {
  for (Transform* coin : _effectCoin) {
    if (coin) coin->localScale = glm::vec3(0.0f);
  }
}

void PanelCoinEffect::FromPositionToCoin(glm::vec3 position, int count, const std::string& sound) {
  if (!_tragteCoin) return;
  StartEffect(position, _tragteCoin->position(), count, sound);
}

void PanelCoinEffect::StartEffect(glm::vec3 start, glm::vec3 target, int count, const std::string& sound) {
  // The number of transforms caps the burst, and a null entry still uses up its turn.
  for (int i = 0; i < count && i < static_cast<int>(_effectCoin.size()); ++i) {
    Transform* coin = _effectCoin[i];
    if (!coin) continue;
    coin->SetPosition(start);
    coin->localScale = glm::vec3(0.0f);
    float angle = Random::Value() * kTwoPi;
    float radius = _effectForce * Random::Value();
    glm::vec3 burst{start.x + std::sin(angle) * radius, start.y + std::cos(angle) * radius, start.z};
    // Ends what is left of an earlier flight; it has to come before the new tweens, which run on
    // the same target.
    Tweens::KillTarget(coin);
    Tweens::Scale(coin, 1.0f, kPopSeconds).SetUpdate(true);
    float speed = _effectSpeed;
    Tweens::Move(coin, burst, LegSeconds(start, burst, speed))
        .SetEase(Ease::InQuad)
        .SetUpdate(true)
        .OnComplete([coin, target, sound, speed] {
          // Plays once per coin, as its scatter ends and not on arrival.
          AudioManager::Play(sound);
          Tweens::Move(coin, target, LegSeconds(coin->position(), target, speed))
              .SetEase(Ease::OutQuad)
              .SetUpdate(true)
              .OnComplete([coin] { Tweens::Scale(coin, 0.0f, kPopSeconds).SetUpdate(true); });
        });
  }
}

void PanelCoinEffect::TestFromCentreToCoin() {
  if (_tragteCoin) StartEffect(transform().position(), _tragteCoin->position(), 20, "CollectCoin");
}
