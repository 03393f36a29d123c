/*
 * Builds the effect pools when the object wakes and shows effects at world positions. Show finds
 * the registered PoolFx through the session, so callers only name a pool by member pointer. The
 * pool takes each shown effect back after a delay in real seconds, even while the game's time
 * scale is 0.
 */
#include "game/services/PoolFx.h"

#include "engine/core/Log.h"
#include "game/services/Session.h"

namespace {
// Effects stay out this long, then their pool takes them back.
constexpr float kEffectSeconds = 0.5f;
}  // namespace

void PoolFx::Awake() {
  Session::Put(this);
  Init();
}

void PoolFx::OnDestroy() {
  // Does nothing once a newer PoolFx has been put in the session, so destroying the old one leaves
  // the newer reachable.
  Session::Release(this);
}

void PoolFx::Init() {
  struct Entry {
    std::unique_ptr<IPool<hush::Transform*>> PoolFx::*pool;
    hush::Template* templ;
    // Copies made in advance, not a limit: a sixth hit effect while five are out adds a copy.
    int count;
  };
  const Entry entries[] = {
      {&PoolFx::FxHitPool, &_hitFx, 5},       {&PoolFx::FxBloodPool, &_bloodFx, 5},
      {&PoolFx::FxFireworkPool, &_fireworkFx, 5}, {&PoolFx::FxRainbowPool, &_rainbowFx, 1},
      {&PoolFx::FxImpactWaitPool, &_impactWaitFx, 5}, {&PoolFx::FxImpactPool, &_impactFx, 5},
      {&PoolFx::FxSmokePool, &_smokeFx, 5},
  };
  for (const Entry& e : entries) {
    try {
      this->*e.pool = std::make_unique<PoolImpl<hush::Transform*>>(*e.templ, e.count, this);
    } catch (const PreconditionError& error) {
      // A broken template stops here, as a failed construction would; later pools stay unbuilt.
      hush::Log::Error(std::string(error.what()) + " (effect template \"" + e.templ->name + "\")");
      return;
    }
  }
}

void PoolFx::ReturnAll() {
  for (auto* pool : {&FxHitPool, &FxBloodPool, &FxFireworkPool, &FxRainbowPool, &FxImpactWaitPool, &FxImpactPool,
                     &FxSmokePool}) {
    if (*pool) (*pool)->ReturnAll();
  }
}

void PoolFx::Show(std::unique_ptr<IPool<hush::Transform*>> PoolFx::*pool, glm::vec3 position) {
  PoolFx* fx = Session::Find<PoolFx>();
  // A pool is still null if Init stopped at a broken template before building it.
  if (!fx || !(fx->*pool)) return;
  hush::Transform* t = (fx->*pool)->PickDelayed(kEffectSeconds);
  if (t) t->SetPosition(position);
}
