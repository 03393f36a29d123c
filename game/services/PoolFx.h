#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Templates.h"
#include "game/services/PoolImpl.h"

/// The seven effect pools of a scene, reachable through the session (the newest one). Callers pick an effect for
/// half a second at a world position; the pool puts it back to sleep by itself.
class PoolFx : public hush::Component {
 public:
  hush::Template _hitFx;
  hush::Template _bloodFx;
  hush::Template _fireworkFx;
  hush::Template _rainbowFx;
  hush::Template _impactWaitFx;
  hush::Template _impactFx;
  hush::Template _smokeFx;

  std::unique_ptr<IPool<hush::Transform*>> FxHitPool;
  std::unique_ptr<IPool<hush::Transform*>> FxBloodPool;
  std::unique_ptr<IPool<hush::Transform*>> FxFireworkPool;
  std::unique_ptr<IPool<hush::Transform*>> FxRainbowPool;
  std::unique_ptr<IPool<hush::Transform*>> FxImpactWaitPool;
  std::unique_ptr<IPool<hush::Transform*>> FxImpactPool;
  std::unique_ptr<IPool<hush::Transform*>> FxSmokePool;

  void Awake() override;
  void OnDestroy() override;
  /// Builds the seven pools in order; a missing template stops at that pool (logged).
  void Init();
  /// Puts every effect that is out back to sleep.
  void ReturnAll();
  /// Shows an effect of a pool at a position for half a second; nothing without a PoolFx.
  static void Show(std::unique_ptr<IPool<hush::Transform*>> PoolFx::*pool, glm::vec3 position);
};
