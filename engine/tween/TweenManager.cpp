#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hush {
namespace {

constexpr float kTwoPi = 6.28318530717959f;
// How many tweens ahead a frame asks for the transform a tween moves.
constexpr size_t kPrefetchAhead = 8;
// Below this angle between two rotations a straight blend is as good as a spherical one and
// avoids dividing by a vanishing sine.
constexpr float kSlerpLinearCosine = 0.9995f;

// Serials are unique across engines, so a handle kept from an earlier engine (tests make one
// per case) never matches a record of a later one.
uint32_t gNextSerial = 1;

// The live engine's manager. One engine exists at a time and its manager goes with it, so this
// spares every tween started a lookup of the service by type.
TweenManager* gCurrent = nullptr;

uint32_t NextSerial() {
  uint32_t s = gNextSerial++;
  if (gNextSerial == 0) gNextSerial = 1;
  return s;
}

// Spherical blend of two rotations already on the same side (dot >= 0, the shortest way);
// eased values outside 0..1 (back, elastic) carry on around the same arc.
glm::quat Slerp(glm::quat a, glm::quat b, float t) {
  float cosine = glm::dot(a, b);
  if (cosine > kSlerpLinearCosine) return glm::normalize(a + (b - a) * t);
  float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
  return (a * std::sin((1.0f - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
}

// Offset of a punch at progress p, as a share of its strength: `vibrato` swings over the
// duration, each swing back past the start shortened by elasticity, all fading to nothing at
// the end so the punch always lands back where it began.
float PunchWave(float p, int vibrato, float elasticity) {
  float wave = std::sin(kTwoPi * static_cast<float>(vibrato) * p);
  if (wave < 0.0f) wave *= elasticity;
  return wave * (1.0f - p);
}

}  // namespace

TweenManager::TweenManager() {
  systemId_ = Engine::Get().AddSystem(FrameStage::Tweens, [this] { Update(); });
  gCurrent = this;
}

TweenManager::~TweenManager() {
  if (gCurrent == this) gCurrent = nullptr;
  if (Engine::Exists()) Engine::Get().RemoveSystem(systemId_);
}

TweenManager& TweenManager::Get() {
  return gCurrent ? *gCurrent : Engine::Get().Service<TweenManager>();
}

TweenManager* TweenManager::Find() {
  return gCurrent;
}

// ---- records ----

uint32_t TweenManager::Allocate() {
  if (!free_.empty()) {
    uint32_t i = free_.back();
    free_.pop_back();
    return i;
  }
  hot_.emplace_back();
  if (hot_.size() > coldChunks_.size() * kChunkSize) {
    coldChunks_.push_back(std::make_unique<Cold[]>(kChunkSize));
    accessChunks_.push_back(std::make_unique<TweenAccessor[]>(kChunkSize));
  }
  // Every record may end in one frame: room for all of them in the free list now keeps
  // that frame free of allocation.
  if (free_.capacity() < hot_.capacity()) free_.reserve(hot_.capacity());
  return static_cast<uint32_t>(hot_.size() - 1);
}

void TweenManager::Release(uint32_t index) {
  Hot& h = hot_[index];
  HUSH_ASSERT(h.state != State::Free, "a tween record was released twice");
  if (h.kind == TweenKind::Sequence) {
    Cold& c = ColdAt(index);
    uint32_t t = c.sequence;
    for (const SequenceItem& item : timelines_[t].items) {
      if (item.child != kNone) Release(item.child);
    }
    timelines_[t].items.clear();
    freeTimelines_.push_back(t);
    c.sequence = kNone;
  }
  if (!(hot_[index].flags & kCleaned)) Clean(index);
  if (hot_[index].flags & kChild) ColdAt(index).parent = kNone;
  hot_[index].state = State::Free;
  hot_[index].serial = 0;
  free_.push_back(index);
}

void TweenManager::Clean(uint32_t index) {
  Cold& c = ColdAt(index);
  AccessAt(index) = std::monostate{};
  c.onComplete = nullptr;
  c.tag = TweenTag();
  hot_[index].flags |= kCleaned;
}

TweenId TweenManager::Start(TweenKind kind, const Object* target, glm::vec4 to, float duration) {
  uint32_t i = Allocate();
  Hot& h = hot_[i];
  h = Hot{};
  h.kind = kind;
  h.to = to;
  h.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
  h.invDuration = h.duration > 0.0f ? 1.0f / h.duration : 0.0f;
  // A punch shakes on its own envelope; easing its time on top would bunch the swings.
  h.ease = kind == TweenKind::PunchScale ? Ease::Linear : kDefaultEase;
  h.serial = NextSerial();
  h.state = State::Running;
  if (target) {
    h.targetIndex = target->HandleIndex();
    h.targetGeneration = target->HandleGeneration();
  }
  Cold& c = ColdAt(i);
  c = Cold{};
  c.createdScaled = Time::timeAsDouble;
  c.createdReal = Time::unscaledTimeAsDouble;
  if (kind == TweenKind::Sequence) {
    if (freeTimelines_.empty()) {
      timelines_.emplace_back();
      if (freeTimelines_.capacity() < timelines_.capacity())
        freeTimelines_.reserve(timelines_.capacity());
      c.sequence = static_cast<uint32_t>(timelines_.size() - 1);
    } else {
      c.sequence = freeTimelines_.back();
      freeTimelines_.pop_back();
    }
  }
  Recompute(i);
  active_.push_back(i);
  return {i, h.serial};
}

bool TweenManager::Live(uint32_t index) const {
  const Hot& h = hot_[index];
  if (h.state != State::Running) return false;
  return h.targetGeneration == 0 || Object::Resolve(h.targetIndex, h.targetGeneration) != nullptr;
}

uint32_t TweenManager::Resolve(TweenId id) const {
  if (id.serial == 0 || id.index >= hot_.size()) return kNone;
  return hot_[id.index].serial == id.serial ? id.index : kNone;
}

void TweenManager::Recompute(uint32_t index) {
  Hot& h = hot_[index];
  const Cold& c = ColdAt(index);
  h.startAt = ((h.flags & kUnscaled) ? c.createdReal : c.createdScaled) + c.delay;
}

// ---- options ----

void TweenManager::SetAccessor(TweenId id, TweenAccessor accessor) {
  if (uint32_t i = Resolve(id); i != kNone) AccessAt(i) = std::move(accessor);
}

void TweenManager::SetPunch(TweenId id, int vibrato, float elasticity) {
  if (uint32_t i = Resolve(id); i != kNone) {
    ColdAt(i).punchVibrato = std::max(vibrato, 1);
    ColdAt(i).punchElasticity = std::clamp(elasticity, 0.0f, 1.0f);
  }
}

bool TweenManager::IsActive(TweenId id) const {
  uint32_t i = Resolve(id);
  if (i == kNone) return false;
  const Hot& h = hot_[i];
  return h.targetGeneration == 0 || Object::Resolve(h.targetIndex, h.targetGeneration) != nullptr;
}

void TweenManager::SetEase(TweenId id, Ease ease) {
  if (uint32_t i = Resolve(id); i != kNone) hot_[i].ease = ease;
}

void TweenManager::SetDelay(TweenId id, float seconds) {
  if (uint32_t i = Resolve(id); i != kNone) {
    ColdAt(i).delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    Recompute(i);
  }
}

void TweenManager::SetUnscaled(TweenId id, bool unscaled) {
  if (uint32_t i = Resolve(id); i != kNone) {
    hot_[i].flags = unscaled ? (hot_[i].flags | kUnscaled) : (hot_[i].flags & ~kUnscaled);
    Recompute(i);
  }
}

void TweenManager::SetTag(TweenId id, TweenTag tag) {
  if (uint32_t i = Resolve(id); i != kNone) ColdAt(i).tag = tag;
}

void TweenManager::SetTarget(TweenId id, const Object* target) {
  uint32_t i = Resolve(id);
  if (i == kNone) return;
  Hot& h = hot_[i];
  if (OpsOf(h.kind).transform) {
    // The transform is reached through its game object: another target would lose it.
    Log::Warning("Tween: a transform tween keeps its game object as target");
    return;
  }
  h.targetIndex = target ? target->HandleIndex() : 0;
  h.targetGeneration = target ? target->HandleGeneration() : 0;
}

void TweenManager::SetLoops(TweenId id, int loops, LoopType type) {
  uint32_t i = Resolve(id);
  if (i == kNone || hot_[i].kind == TweenKind::Sequence) return;
  Cold& c = ColdAt(i);
  c.loops = loops < 0 ? -1 : std::max(loops, 1);
  c.yoyo = type == LoopType::Yoyo;
  hot_[i].flags = c.loops == 1 ? (hot_[i].flags & ~kLooping) : (hot_[i].flags | kLooping);
}

void TweenManager::AddOnComplete(TweenId id, std::function<void()> fn) {
  uint32_t i = Resolve(id);
  if (i == kNone || !fn) return;
  std::function<void()>& slot = ColdAt(i).onComplete;
  if (!slot) {
    slot = std::move(fn);
  } else {
    slot = [first = std::move(slot), second = std::move(fn)] {
      first();
      second();
    };
  }
}

float TweenManager::Duration(TweenId id) const {
  uint32_t i = Resolve(id);
  return i == kNone ? 0.0f : hot_[i].duration;
}

// ---- stepping ----

void TweenManager::Begin(uint32_t index, Object* target) {
  hot_[index].flags |= kStarted;
  const TweenKindOps& ops = OpsOf(hot_[index].kind);
  // A getter may start tweens of its own (growing the pool): read first, store after.
  glm::vec4 from = ops.read(AccessAt(index), target);
  Hot& h = hot_[index];
  h.from = from;
  // Of the two quaternions of the end rotation, head for the nearer one: the shortest way.
  if (ops.blend == TweenBlend::Slerp && glm::dot(h.from, h.to) < 0.0f) h.to = -h.to;
}

void TweenManager::Apply(uint32_t index, Object* target, float e) {
  const Hot& h = hot_[index];
  const TweenKindOps& ops = OpsOf(h.kind);
  switch (ops.blend) {
    case TweenBlend::None:
      return;
    case TweenBlend::Lerp:
      ops.write(AccessAt(index), target, h.from + (h.to - h.from) * e);
      return;
    case TweenBlend::Slerp:
      ops.write(AccessAt(index), target, FromQuat(Slerp(ToQuat(h.from), ToQuat(h.to), e)));
      return;
    case TweenBlend::Punch: {
      const Cold& c = ColdAt(index);
      ops.write(AccessAt(index), target,
                h.from + h.to * PunchWave(e, c.punchVibrato, c.punchElasticity));
      return;
    }
  }
}

void TweenManager::ApplyEnd(uint32_t index, Object* target) {
  // The end value is written as given, not blended, so a tween lands exactly on it.
  const Hot& h = hot_[index];
  const TweenKindOps& ops = OpsOf(h.kind);
  if (ops.blend == TweenBlend::None) return;
  ops.write(AccessAt(index), target, ops.blend == TweenBlend::Punch ? h.from : h.to);
}

void TweenManager::Finish(uint32_t index) {
  Hot& h = hot_[index];
  h.state = State::Dead;
  h.serial = 0;  // handles go stale before the callbacks run, so they see it ended
  dirty_ = true;
  std::function<void()> fn = std::move(ColdAt(index).onComplete);
  Clean(index);
  if (fn) fn();
}

void TweenManager::Drop(uint32_t index) {
  Hot& h = hot_[index];
  if (h.state != State::Running && h.state != State::Child) return;
  h.state = State::Dead;
  h.serial = 0;
  dirty_ = true;
  Clean(index);
  Cold& c = ColdAt(index);
  if (c.sequence != kNone) {
    uint32_t t = c.sequence;
    for (size_t k = 0; k < timelines_[t].items.size(); ++k) {
      SequenceItem& item = timelines_[t].items[k];
      item.done = true;
      item.callback = nullptr;
      if (item.child != kNone) Drop(item.child);
    }
  }
}

bool TweenManager::Advance(uint32_t index, double local) {
  const Hot& h = hot_[index];
  Object* target = nullptr;
  if (h.targetGeneration != 0) {
    target = Object::Resolve(h.targetIndex, h.targetGeneration);
    if (!target) {
      Drop(index);  // the target went: no more changes, no callback into it
      return true;
    }
  }
  if (!(h.flags & kStarted)) Begin(index, target);
  const Hot& s = hot_[index];  // Begin may have grown the pool
  if (s.kind == TweenKind::Sequence) return AdvanceSequence(index, local);
  if (s.flags & kLooping) return AdvanceLoops(index, target, local);
  if (local + kEndEpsilonSeconds >= s.duration) {
    ApplyEnd(index, target);
    if (hot_[index].serial != 0) Finish(index);  // a setter may have killed it
    return true;
  }
  Apply(index, target, EaseValue(s.ease, static_cast<float>(local) * s.invDuration));
  return false;
}

bool TweenManager::AdvanceLoops(uint32_t index, Object* target, double local) {
  const Hot& h = hot_[index];
  const Cold& c = ColdAt(index);
  const bool forever = c.loops < 0;
  const double total = forever ? kForeverSeconds : static_cast<double>(h.duration) * c.loops;
  if (h.duration <= 0.0f || local + kEndEpsilonSeconds >= total) {
    // A yoyo of an even number of cycles ends where it began.
    if (c.yoyo && !forever && c.loops % 2 == 0) {
      Apply(index, target, 0.0f);
    } else {
      ApplyEnd(index, target);
    }
    if (hot_[index].serial != 0) Finish(index);
    return true;
  }
  const double cycle = std::floor(local / h.duration);
  float p = static_cast<float>(local - cycle * h.duration) * h.invDuration;
  if (c.yoyo && std::fmod(cycle, 2.0) != 0.0) p = 1.0f - p;
  Apply(index, target, EaseValue(h.ease, p));
  return false;
}

void TweenManager::Update() {
  Pass pass(*this);
  AdvanceActive(Time::timeAsDouble, Time::unscaledTimeAsDouble);
}

void TweenManager::AdvanceActive(double scaled, double real) {
  // Tweens started during this pass (from callbacks) first move next frame.
  const size_t n = active_.size();
  for (size_t k = 0; k < n; ++k) {
    const uint32_t i = active_[k];
    const Hot& h = hot_[i];
    // A few tweens ahead, ask for the transform a tween moves: objects lie all over memory, and
    // waiting for each in turn would cost more than the blend.
    if (k + kPrefetchAhead < n) {
      const Hot& ahead = hot_[active_[k + kPrefetchAhead]];
      if (ahead.kind <= TweenKind::PunchScale && ahead.targetGeneration != 0) {
        if (Object* o = Object::Resolve(ahead.targetIndex, ahead.targetGeneration)) {
          __builtin_prefetch(&static_cast<GameObject*>(o)->transform());
        }
      }
    }
    if (h.state != State::Running) continue;
    const double local = ((h.flags & kUnscaled) ? real : scaled) - h.startAt;
    if (local < 0.0) continue;  // still in its delay
    // The common cases inline: a float, a local move or a scale between its start and its end.
    if ((h.flags & (kStarted | kLooping)) == kStarted && local + kEndEpsilonSeconds < h.duration) {
      if (h.kind == TweenKind::Float) {
        if (h.targetGeneration != 0 && !Object::Resolve(h.targetIndex, h.targetGeneration)) {
          Drop(i);
          continue;
        }
        const float e = EaseValue(h.ease, static_cast<float>(local) * h.invDuration);
        const float value = h.from.x + (h.to.x - h.from.x) * e;
        if (auto* a = std::get_if<TweenAccess<float>>(&AccessAt(i)); a && a->set) a->set(value);
        continue;
      }
      if (h.kind == TweenKind::LocalMove || h.kind == TweenKind::Scale) {
        Object* o = Object::Resolve(h.targetIndex, h.targetGeneration);
        if (!o) {
          Drop(i);
          continue;
        }
        const float e = EaseValue(h.ease, static_cast<float>(local) * h.invDuration);
        const glm::vec3 from(h.from);
        const glm::vec3 value = from + (glm::vec3(h.to) - from) * e;
        Transform& t = static_cast<GameObject*>(o)->transform();
        (h.kind == TweenKind::LocalMove ? t.localPosition : t.localScale) = value;
        continue;
      }
    }
    Advance(i, local);
  }
}

void TweenManager::Compact() {
  size_t kept = 0;
  for (size_t k = 0; k < active_.size(); ++k) {
    uint32_t i = active_[k];
    State state = hot_[i].state;
    if (state == State::Running) {
      active_[kept++] = i;
    } else if (state == State::Dead && !(hot_[i].flags & kChild)) {
      Release(i);  // children go with their sequence
    }
  }
  active_.resize(kept);
  dirty_ = false;
}

// ---- group operations ----

void TweenManager::Kill(TweenId id, bool complete) {
  uint32_t i = Resolve(id);
  if (i == kNone) return;
  Pass pass(*this);
  if (complete) {
    Advance(i, kForeverSeconds);
  } else {
    Drop(i);
  }
}

template <class Match>
int TweenManager::KillMatching(const Match& match, bool complete) {
  Pass pass(*this);
  int count = 0;
  // Tweens started by completion callbacks during this pass are not part of it.
  const size_t n = active_.size();
  for (size_t k = 0; k < n; ++k) {
    const uint32_t i = active_[k];
    if (hot_[i].state != State::Running || !match(i)) continue;
    if (!Live(i)) {
      Drop(i);  // its target went since the last frame: nothing to complete or count
      continue;
    }
    ++count;
    if (complete) {
      Advance(i, kForeverSeconds);
    } else {
      Drop(i);
    }
  }
  return count;
}

int TweenManager::KillTag(TweenTag tag, bool complete) {
  if (!tag) return 0;
  return KillMatching([this, tag](uint32_t i) { return ColdAt(i).tag == tag; }, complete);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  const uint32_t index = target->HandleIndex();
  const uint32_t generation = target->HandleGeneration();
  return KillMatching(
      [this, index, generation](uint32_t i) {
        return hot_[i].targetGeneration == generation && hot_[i].targetIndex == index;
      },
      complete);
}

int TweenManager::KillAll(bool complete) {
  return KillMatching([](uint32_t) { return true; }, complete);
}

bool TweenManager::IsTweening(TweenTag tag) const {
  if (!tag) return false;
  for (uint32_t i : active_) {
    if (ColdAt(i).tag == tag && Live(i)) return true;
  }
  return false;
}

bool TweenManager::IsTweeningTarget(const Object* target) const {
  if (!target) return false;
  for (uint32_t i : active_) {
    const Hot& h = hot_[i];
    if (h.state == State::Running && h.targetGeneration == target->HandleGeneration() &&
        h.targetIndex == target->HandleIndex()) {
      return true;
    }
  }
  return false;
}

size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (uint32_t i : active_) n += Live(i) ? 1 : 0;
  return n;
}

}  // namespace hush
