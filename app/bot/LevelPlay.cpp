#include "app/bot/LevelPlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "app/bot/BotEyes.h"
#include "app/bot/BotHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/nav/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/props/Door.h"

namespace {

// Where the stick thumb rests, as a share of the screen (left thumb, lower half, clear of the
// corner arrows), and how far it pulls in reference pixels of a 1080-high screen: past the
// ring's edge, so the player runs at full speed.
constexpr glm::vec2 kStickRest{0.22f, 0.70f};
constexpr float kFullPullReferencePixels = 200.0f;
constexpr float kReferenceHeight = 1080.0f;
// A walk is planned again this often (seconds), or at once when the target moved this far.
constexpr double kReplanSeconds = 0.6;
constexpr float kReplanMoveUnits = 1.0f;
// Progress watch: less than this many units in this many seconds is being stuck.
constexpr float kStuckUnits = 0.35f;
constexpr double kStuckSeconds = 0.7;
// Seconds between two presses of the use button (a person does not hammer it).
constexpr double kUseCooldownSeconds = 0.5;
// A shut door this near, on the way, is opened with the use button.
constexpr float kDoorReachUnits = 2.2f;
// Dummies stun on contact: keep this far from them.
constexpr float kDummyClearUnits = 2.2f;
// How far ahead a bearing with no fix yet is followed.
constexpr float kProbeUnits = 7.0f;
// A level's goal icons on the heads-up layer.
constexpr const char* kIconCaptains = "icon_goal_captain";
constexpr const char* kIconMissions = "icon_goal_missions";
// The use button's pictures.
constexpr const char* kUseDoor = "icon_use_door";
constexpr const char* kUseHide = "icon_use_hide";
constexpr const char* kUseTask = "icon_use_task";

float Distance(glm::vec2 a, glm::vec2 b) { return glm::length(a - b); }

glm::vec2 Normalized(glm::vec2 v) {
  float l = glm::length(v);
  return l > 1e-6f ? v / l : glm::vec2(0.0f);
}

}  // namespace

LevelPlay::LevelPlay(uint64_t seed) : random_(seed) {}

void LevelPlay::Begin(const Sight& sight) {
  layout_ = sight.layout;
  memory_.Clear();
  walk_.Clear();
  if (hush::GridGraph* grid = hush::GridGraph::Active(); grid && grid->isScanned()) walk_.Learn(*grid);
  target_.reset();
  hideAt_.reset();
  intent_ = "start";
  plannedAt_ = -1.0;
  stuck_ = 0;
  unstickUntil_ = -1.0;
  lastUseAt_ = -1.0;
  hiddenSince_ = -1.0;
  lastThreatAt_ = -1.0;
  exploreUntil_ = -1.0;
  watchFrom_ = sight.player;
  watchAt_ = 0.0;
}

void LevelPlay::Pause(BotHands& hands) {
  hands.LetGoOfStick();
  walk_.Stop();
  plannedAt_ = -1.0;
}

LevelPlay::Goal LevelPlay::GoalOf(const Sight& sight) const {
  if (sight.hud.goalIcon == kIconCaptains) return Goal::Captains;
  if (sight.hud.goalIcon == kIconMissions) return Goal::Missions;
  return Goal::Birds;
}

void LevelPlay::NoteDoorways(const Sight& sight) {
  for (const SeenThing& s : sight.things) {
    if (s.kind != SeenKind::Door || !s.object) continue;
    auto* door = s.object->GetComponent<Door>();
    if (!door) continue;
    glm::vec2 half(1.0f, 0.5f);
    if (auto* box = dynamic_cast<hush::BoxCollider2D*>(door->myBox.Get())) half = 0.5f * box->size + glm::vec2(0.0f, 0.25f);
    walk_.NoteDoorway(s.position, glm::vec2(s.object->transform().right()), half);
  }
}

const SeenThing* LevelPlay::NearestThreat(const Sight& sight, float within) const {
  const SeenThing* best = nullptr;
  float bestDistance = within;
  for (const SeenThing& s : sight.things) {
    if (s.kind != SeenKind::Monster) continue;
    float d = Distance(s.position, sight.player);
    if (d < bestDistance) {
      bestDistance = d;
      best = &s;
    }
  }
  return best;
}

glm::vec2 LevelPlay::RandomWalkable(glm::vec2 near, float minUnits, float maxUnits) {
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), radius(minUnits, maxUnits);
  for (int attempt = 0; attempt < 24; ++attempt) {
    float a = angle(random_), r = radius(random_);
    glm::vec2 p = near + r * glm::vec2(std::cos(a), std::sin(a));
    if (walk_.IsWalkable(p) && walk_.Distance(near, p) > 0.0f) return p;
  }
  return near;
}

std::optional<LevelPlay::Target> LevelPlay::ChooseTarget(const Sight& sight, double now) {
  Goal goal = GoalOf(sight);
  glm::vec2 me = sight.player;
  auto nearest = [&](auto&& accept) -> std::optional<Target> {
    std::optional<Target> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const LevelMemory::Remembered& r : memory_.Things()) {
      if (!accept(r)) continue;
      float d = Distance(r.position, me);
      if (d < bestDistance) {
        bestDistance = d;
        best = Target{r.position, r.object, false, ""};
      }
    }
    return best;
  };
  auto lead = [&](ArrowKind kind) -> std::optional<Target> {
    std::optional<Target> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const LevelMemory::Lead& l : memory_.Leads(now)) {
      if (l.kind != kind) continue;
      glm::vec2 p = l.fix ? *l.fix : l.from + kProbeUnits * l.direction;
      float d = Distance(p, me) + (l.fix ? 0.0f : 4.0f);
      if (d < bestDistance) {
        bestDistance = d;
        best = Target{p, l.identity, !l.fix, ""};
      }
    }
    return best;
  };

  std::optional<Target> t;
  if (goal != Goal::Missions && sight.playerCarrying) {
    t = nearest([](const LevelMemory::Remembered& r) { return r.kind == SeenKind::StartPoint; });
    if (!t) t = lead(ArrowKind::StartPoint);
    if (t) t->intent = "deliver";
  } else if (goal == Goal::Missions) {
    t = nearest([](const LevelMemory::Remembered& r) { return r.kind == SeenKind::Mission && r.available; });
    if (!t) t = lead(ArrowKind::Mission);
    if (t) t->intent = "mission";
  } else {
    SeenKind kind = goal == Goal::Captains ? SeenKind::Captain : SeenKind::Key;
    t = nearest([kind](const LevelMemory::Remembered& r) { return r.kind == kind; });
    std::optional<Target> l = lead(goal == Goal::Captains ? ArrowKind::Captain : ArrowKind::Key);
    if (!t || (l && !l->probe && Distance(l->position, me) + 2.0f < Distance(t->position, me))) t = l ? l : t;
    if (t) t->intent = "fetch";
  }
  if (t) return t;
  // Nothing known and no arrow: look round the house.
  if (now > exploreUntil_ || Distance(exploreTo_, me) < 1.0f) {
    exploreTo_ = RandomWalkable(me, 6.0f, 16.0f);
    exploreUntil_ = now + 6.0;
  }
  return Target{exploreTo_, {}, true, "explore"};
}

std::optional<LevelPlay::Target> LevelPlay::ChooseHidingPlace(const Sight& sight, const SeenThing& threat) {
  bool pipesHide = GoalOf(sight) != Goal::Missions;  // pipes offer no hiding in the mission mode
  std::optional<Target> best;
  float bestDistance = caution.hideReachUnits;
  for (const LevelMemory::Remembered& r : memory_.Things()) {
    if (!r.available || !(r.kind == SeenKind::Cabinet || (pipesHide && r.kind == SeenKind::Pipe))) continue;
    float straight = Distance(r.position, sight.player);
    if (straight > bestDistance) continue;
    glm::vec2 at = walk_.NearestWalkable(r.position).value_or(r.position);
    float d = walk_.Distance(sight.player, at);
    if (d < 0.0f || d > bestDistance) continue;
    // Running into the monster's arms to hide is no escape.
    if (Distance(threat.position, r.position) < d + 0.5f) continue;
    bestDistance = d;
    best = Target{at, r.object, false, "hide"};
  }
  return best;
}

glm::vec2 LevelPlay::FleeDirection(const Sight& sight) const {
  glm::vec2 me = sight.player;
  glm::vec2 best(0.0f);
  float bestScore = -std::numeric_limits<float>::max();
  for (int i = 0; i < 16; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 16.0f;
    glm::vec2 dir(std::cos(a), std::sin(a));
    // How far one can run straight that way.
    float run = 0.0f;
    for (float step = 0.5f; step <= 5.0f; step += 0.5f) {
      if (!walk_.InSight(me, me + step * dir)) break;
      run = step;
    }
    if (run < 1.0f) continue;
    glm::vec2 to = me + run * dir;
    float score = run * 0.3f;
    for (const SeenThing& s : sight.things) {
      if (s.kind == SeenKind::Monster) score += std::min(Distance(to, s.position), 10.0f) - Distance(me, s.position);
      if (s.kind == SeenKind::Dummy && Distance(to, s.position) < kDummyClearUnits) score -= 3.0f;
    }
    if (score > bestScore) {
      bestScore = score;
      best = dir;
    }
  }
  return best;
}

glm::vec2 LevelPlay::Avoidance(const Sight& sight) const {
  glm::vec2 push(0.0f);
  for (const SeenThing& s : sight.things) {
    float clear = s.kind == SeenKind::Dummy ? kDummyClearUnits : s.kind == SeenKind::Monster ? 2.5f : 0.0f;
    if (clear <= 0.0f) continue;
    glm::vec2 away = sight.player - s.position;
    float d = glm::length(away);
    if (d < clear && d > 1e-4f) push += (away / d) * (clear - d) / clear;
  }
  return push;
}

void LevelPlay::Stick(const Sight& sight, glm::vec2 direction, float pull, BotHands& hands) {
  if (glm::length(direction) < 1e-4f) {
    hands.LetGoOfStick();
    return;
  }
  float h = static_cast<float>(hush::Screen::height);
  glm::vec2 anchor(kStickRest.x * static_cast<float>(hush::Screen::width), kStickRest.y * h);
  if (!hands.HoldingStick()) {
    // The thumb goes down only where it reaches the stick's area (not a button, not a fading
    // loading screen).
    thumbUnseen_ = 0;
    if (!BotEyes::ReachesFirst(anchor, sight.hud.stickArea.Get())) return;
  } else if (!sight.hud.ringShown) {
    // Down, but the stick shows no ring: it did not take this thumb. Lift and try again.
    if (++thumbUnseen_ > 3) {
      hands.LetGoOfStick();
      thumbUnseen_ = 0;
      return;
    }
  } else {
    thumbUnseen_ = 0;
  }
  float pixels = kFullPullReferencePixels * h / kReferenceHeight * pull;
  glm::vec2 d = Normalized(direction);
  hands.Steer(anchor, glm::vec2(d.x, -d.y) * pixels);  // screen y grows down
}

bool LevelPlay::UseWhen(const Sight& sight, const char* icon, double now, BotHands& hands) {
  if (!sight.hud.useShown || sight.hud.useIcon != icon || now - lastUseAt_ < kUseCooldownSeconds || !hands.Idle() ||
      !BotEyes::ReachesFirst(sight.hud.useAt, sight.hud.useObject.Get())) {
    return false;
  }
  hands.Tap(sight.hud.useAt);
  lastUseAt_ = now;
  return true;
}

void LevelPlay::HandleDoors(const Sight& sight, double now, BotHands& hands) {
  if (!sight.hud.useShown || sight.hud.useIcon != kUseDoor) return;
  // The use button offers the nearest door's switch: press it only to open a shut door that
  // lies on the way (pressing it at an open door would shut it).
  const SeenThing* door = nullptr;
  float bestDistance = kDoorReachUnits;
  for (const SeenThing& s : sight.things) {
    if (s.kind != SeenKind::Door) continue;
    float d = Distance(s.position, sight.player);
    if (d < bestDistance) {
      bestDistance = d;
      door = &s;
    }
  }
  if (!door || door->available || door->moving) return;
  glm::vec2 ahead = walk_.Walking() ? walk_.NextPoint() : sight.player;
  bool onTheWay = Distance(ahead, door->position) < kDoorReachUnits + 0.5f || stuck_ > 0;
  if (onTheWay) UseWhen(sight, kUseDoor, now, hands);
}

bool LevelPlay::WalkTo(const Sight& sight, const Target& target, double now, BotHands& hands) {
  glm::vec2 me = sight.player;
  bool replan = plannedAt_ < 0.0 || now - plannedAt_ > kReplanSeconds || Distance(plannedTo_, target.position) > kReplanMoveUnits;
  if (replan) {
    walk_.Plan(me, target.position);
    plannedAt_ = now;
    plannedTo_ = target.position;
  }
  // Progress watch.
  if (now - watchAt_ > kStuckSeconds) {
    bool moving = Distance(me, watchFrom_) >= kStuckUnits;
    stuck_ = moving ? 0 : stuck_ + 1;
    watchFrom_ = me;
    watchAt_ = now;
    if (stuck_ >= 2 && now > unstickUntil_) {
      // Side-step for a moment, then plan afresh.
      std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
      float a = angle(random_);
      unstickDirection_ = glm::vec2(std::cos(a), std::sin(a));
      unstickUntil_ = now + 0.35;
      plannedAt_ = -1.0;
    }
  }
  glm::vec2 heading = now < unstickUntil_ ? unstickDirection_ : walk_.Heading(me);
  if (glm::length(heading) < 1e-4f) {
    glm::vec2 rest = target.position - me;
    if (glm::length(rest) > 0.15f) heading = Normalized(rest);
  }
  heading += Avoidance(sight);
  float pull = 1.0f;
  // Ease off right at the end so the walk does not overshoot a small goal.
  float left = glm::length(target.position - me);
  if (left < 0.6f) pull = 0.5f;
  Stick(sight, heading, pull, hands);
  return left < 0.5f;
}

void LevelPlay::Play(const Sight& sight, double now, BotHands& hands) {
  if (!sight.inLevel) return;
  if (sight.layout != layout_ || !walk_.Ready()) Begin(sight);
  memory_.Note(sight, now);
  NoteDoorways(sight);

  if (sight.playerCaught || !sight.hud.shown) {
    intent_ = sight.playerCaught ? "caught" : "wait";
    Pause(hands);
    return;
  }
  if (sight.playerStunned) {
    intent_ = "stunned";
    hands.LetGoOfStick();
    return;
  }

  const SeenThing* threat = NearestThreat(sight, caution.dangerUnits);
  const SeenThing* nearby = NearestThreat(sight, caution.safeUnits);
  if (nearby) lastThreatAt_ = now;

  // In a hiding place: watch, and come out once it is quiet (or the wait grows too long).
  if (sight.playerHidden) {
    if (hiddenSince_ < 0.0) hiddenSince_ = now;
    intent_ = "hidden";
    hands.LetGoOfStick();
    bool quiet = now - lastThreatAt_ > caution.safeSeconds;
    if (quiet || now - hiddenSince_ > caution.maxHideSeconds) UseWhen(sight, kUseHide, now, hands);
    return;
  }
  hiddenSince_ = -1.0;

  if (threat) {
    // Already on the way to a hiding place: keep going and slip in.
    if (!hideAt_ || !hideAt_->object) hideAt_ = ChooseHidingPlace(sight, *threat);
    if (hideAt_) {
      intent_ = "hide";
      WalkTo(sight, *hideAt_, now, hands);
      if (Distance(sight.player, hideAt_->position) < 1.5f) UseWhen(sight, kUseHide, now, hands);
      return;
    }
    // Otherwise keep on to the goal if that leads away from it, or run.
    std::optional<Target> goal = ChooseTarget(sight, now);
    glm::vec2 away = Normalized(sight.player - threat->position);
    glm::vec2 toward = goal ? Normalized(walk_.Walking() ? walk_.NextPoint() - sight.player : goal->position - sight.player)
                            : glm::vec2(0.0f);
    if (goal && glm::dot(toward, away) > 0.2f) {
      intent_ = goal->intent;
      WalkTo(sight, *goal, now, hands);
      return;
    }
    intent_ = "flee";
    glm::vec2 dir = FleeDirection(sight);
    Stick(sight, dir + Avoidance(sight), 1.0f, hands);
    plannedAt_ = -1.0;
    return;
  }
  hideAt_.reset();

  target_ = ChooseTarget(sight, now);
  if (!target_) {
    hands.LetGoOfStick();
    return;
  }
  intent_ = target_->intent;
  bool arrived = WalkTo(sight, *target_, now, hands);
  HandleDoors(sight, now, hands);
  if (target_->intent == "mission") {
    if (Distance(sight.player, target_->position) < 2.0f) UseWhen(sight, kUseTask, now, hands);
  } else if (arrived && target_->object && !target_->probe) {
    // At the spot and nothing to pick up: it was taken, or the arrow's fix was off.
    bool stillThere = false;
    for (const SeenThing& s : sight.things) stillThere |= s.object == target_->object;
    if (!stillThere) memory_.MarkMissing(target_->object, now);
  }
}
