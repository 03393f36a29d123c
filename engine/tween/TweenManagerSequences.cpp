// TweenManager's sequences: building a timeline of child records, pauses and callbacks, and
// playing it. A sequence is a record of its own; its children leave the active list and move
// only when their sequence does.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace hush {

void TweenManager::SequenceAdd(TweenId sequence, float atSeconds, TweenId child) {
  uint32_t s = Resolve(sequence);
  uint32_t c = Resolve(child);
  if (s == kNone || c == kNone || hot_[s].kind != TweenKind::Sequence) return;
  if (hot_[c].state != State::Running || (hot_[c].flags & kStarted)) {
    Log::Error("Tween: only a tween that has not started yet and is in no sequence can join one");
    return;
  }
  for (uint32_t p = s; p != kNone; p = ColdAt(p).parent) {
    if (p == c) {
      Log::Error("Tween: a sequence cannot hold itself");
      return;
    }
  }
  if (ColdAt(c).loops < 0) {
    Log::Error("Tween: a tween that loops forever cannot join a sequence");
    return;
  }
  SequenceItem item;
  item.start = (atSeconds >= 0.0f && std::isfinite(atSeconds) ? atSeconds : hot_[s].duration) +
               ColdAt(c).delay;
  item.duration = hot_[c].duration * static_cast<float>(ColdAt(c).loops);
  item.child = c;
  hot_[c].state = State::Child;
  hot_[c].flags |= kChild;
  ColdAt(c).parent = s;
  dirty_ = true;  // leaves the active list at the next compaction
  auto& items = timelines_[ColdAt(s).sequence].items;
  auto at = std::upper_bound(items.begin(), items.end(), item.start,
                             [](float t, const SequenceItem& other) { return t < other.start; });
  float end = item.start + item.duration;
  items.insert(at, std::move(item));
  Hot& h = hot_[s];
  h.duration = std::max(h.duration, end);
  h.invDuration = h.duration > 0.0f ? 1.0f / h.duration : 0.0f;
}

void TweenManager::SequenceAddInterval(TweenId sequence, float seconds) {
  uint32_t s = Resolve(sequence);
  if (s == kNone || hot_[s].kind != TweenKind::Sequence || !(seconds > 0.0f) ||
      !std::isfinite(seconds))
    return;
  Hot& h = hot_[s];
  h.duration += seconds;
  h.invDuration = 1.0f / h.duration;
}

void TweenManager::SequenceAddCallback(TweenId sequence, float atSeconds,
                                       std::function<void()> fn) {
  uint32_t s = Resolve(sequence);
  if (s == kNone || hot_[s].kind != TweenKind::Sequence || !fn) return;
  SequenceItem item;
  item.start = atSeconds >= 0.0f && std::isfinite(atSeconds) ? atSeconds : hot_[s].duration;
  item.callback = std::move(fn);
  auto& items = timelines_[ColdAt(s).sequence].items;
  auto at = std::upper_bound(items.begin(), items.end(), item.start,
                             [](float t, const SequenceItem& other) { return t < other.start; });
  float start = item.start;
  items.insert(at, std::move(item));
  Hot& h = hot_[s];
  h.duration = std::max(h.duration, start);
  h.invDuration = h.duration > 0.0f ? 1.0f / h.duration : 0.0f;
}

bool TweenManager::AdvanceSequence(uint32_t index, double local) {
  const uint32_t serial = hot_[index].serial;
  const uint32_t timeline = ColdAt(index).sequence;
  // At the end everything still pending is played out, whatever rounding said of its start.
  const bool ending = local + kEndEpsilonSeconds >= hot_[index].duration;
  const double t = ending ? kForeverSeconds : local;
  // Items are sorted by start; callbacks may add items or start tweens, so nothing is held
  // by reference across a call.
  for (size_t k = 0; k < timelines_[timeline].items.size(); ++k) {
    SequenceItem& item = timelines_[timeline].items[k];
    if (item.done) continue;
    if (t + kEndEpsilonSeconds < item.start) break;
    if (item.child == kNone) {
      item.done = true;
      std::function<void()> fn = std::move(item.callback);
      item.callback = nullptr;
      if (fn) fn();
      if (hot_[index].serial != serial) return true;  // the callback ended the sequence
      continue;
    }
    uint32_t child = item.child;
    double childLocal = std::max(0.0, t - item.start);
    if (hot_[child].state != State::Child) {
      item.done = true;  // killed on its own, or its target went
      continue;
    }
    bool ended = Advance(child, childLocal);
    if (hot_[index].serial != serial) return true;
    if (ended) timelines_[timeline].items[k].done = true;
  }
  if (!ending) return false;
  Finish(index);
  return true;
}

}  // namespace hush
