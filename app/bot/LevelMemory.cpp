#include "app/bot/LevelMemory.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace {
// An arrow not read for this long (seconds) no longer counts as a lead: it went away.
constexpr double kLeadSeconds = 1.0;
// A goal not found where its arrow led is not followed again for this long.
constexpr double kDistrustSeconds = 8.0;
// A remembered spot counts as looked at once it is this far (units) inside the view.
constexpr float kLookedAtMarginUnits = 0.8f;

bool WellInside(const hush::RectF& view, glm::vec2 p) {
  return p.x >= view.x + kLookedAtMarginUnits && p.x <= view.xMax() - kLookedAtMarginUnits &&
         p.y >= view.y + kLookedAtMarginUnits && p.y <= view.yMax() - kLookedAtMarginUnits;
}
}  // namespace

void LevelMemory::Clear() {
  things_.clear();
  tracks_.clear();
}

void LevelMemory::Note(const Sight& sight, double now) {
  for (const SeenThing& s : sight.things) {
    auto it = std::find_if(things_.begin(), things_.end(), [&](const Remembered& r) { return r.object == s.object; });
    if (it == things_.end()) {
      things_.push_back({s.kind, s.position, s.object, s.available, now});
    } else {
      it->position = s.position;
      it->available = s.available;
      it->seenAt = now;
    }
  }
  // A spot in plain view with nothing on it: whatever lay there is gone (carried off, or moved).
  std::erase_if(things_, [&](const Remembered& r) {
    if (r.seenAt == now) return false;
    return !r.object || WellInside(sight.view, r.position);
  });
  for (const ArrowBearing& a : sight.arrows) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.identity == a.identity; });
    if (it == tracks_.end()) {
      Track t;
      t.identity = a.identity;
      t.kind = a.kind;
      tracks_.push_back(t);
      it = tracks_.end() - 1;
    }
    it->fix.Add(a.from, a.direction);
    it->from = a.from;
    it->direction = a.direction;
    it->readAt = now;
  }
  std::erase_if(tracks_, [](const Track& t) { return !t.identity; });
}

void LevelMemory::MarkMissing(const hush::Ref<hush::GameObject>& identity, double now) {
  for (Track& t : tracks_) {
    if (t.identity == identity) {
      t.distrustUntil = now + kDistrustSeconds;
      t.fix.Clear();
    }
  }
  std::erase_if(things_, [&](const Remembered& r) { return r.object == identity; });
}

std::vector<LevelMemory::Lead> LevelMemory::Leads(double now) const {
  std::vector<Lead> out;
  for (const Track& t : tracks_) {
    if (now - t.readAt > kLeadSeconds || now < t.distrustUntil) continue;
    out.push_back({t.identity, t.kind, t.fix.Estimate(), t.from, t.direction, t.readAt});
  }
  return out;
}

const LevelMemory::Remembered* LevelMemory::Find(const hush::GameObject* object) const {
  for (const Remembered& r : things_) {
    if (r.object.Get() == object) return &r;
  }
  return nullptr;
}
