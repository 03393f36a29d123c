#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include <glm/vec2.hpp>

#include "app/bot/BotSight.h"
#include "app/bot/LevelMemory.h"
#include "app/bot/WalkPlanner.h"

class BotHands;

/// How the automatic player plays a level: it fetches the goals it sees or that the arrows lead
/// to, carries them home, walks to the mission points and starts their tasks, opens the shut
/// doors on its way, and keeps away from monsters, hiding in a cabinet or a pipe when one comes
/// too close and a hiding place is at hand. It acts only through the stick and the use button.
class LevelPlay {
 public:
  /// The tuning of its caution, in world units and seconds.
  struct Caution {
    /// A monster this near is a threat.
    float dangerUnits = 5.0f;
    /// A hiding place this far away (by the walk) is worth running to.
    float hideReachUnits = 4.5f;
    /// Leaves a hiding place once no monster was this near for `safeSeconds`.
    float safeUnits = 6.5f;
    float safeSeconds = 1.5f;
    /// Never stays hidden longer than this.
    float maxHideSeconds = 9.0f;
  };

  explicit LevelPlay(uint64_t seed);

  /// A new level is on screen: forget the old one.
  void Begin(const Sight& sight);
  /// One frame of play from what is seen; `now` counts the level's seconds.
  void Play(const Sight& sight, double now, BotHands& hands);
  /// Lets go of everything (a panel took over the screen, the level ended).
  void Pause(BotHands& hands);

  /// What it is doing, for the log and tests ("fetch", "deliver", "hide", "flee", ...).
  const std::string& Intent() const { return intent_; }
  /// Caution in use.
  Caution caution;

 private:
  enum class Goal { Birds, Captains, Missions };
  struct Target {
    glm::vec2 position{0.0f};
    hush::Ref<hush::GameObject> object;
    bool probe = false;  // only a direction to explore in
    std::string intent;
  };

  Goal GoalOf(const Sight& sight) const;
  void NoteDoorways(const Sight& sight);
  std::optional<Target> ChooseTarget(const Sight& sight, double now);
  std::optional<Target> ChooseHidingPlace(const Sight& sight, const SeenThing& threat);
  glm::vec2 FleeDirection(const Sight& sight) const;
  const SeenThing* NearestThreat(const Sight& sight, float within) const;
  bool WalkTo(const Sight& sight, const Target& target, double now, BotHands& hands);
  void Stick(const Sight& sight, glm::vec2 direction, float pull, BotHands& hands);
  bool UseWhen(const Sight& sight, const char* icon, double now, BotHands& hands);
  void HandleDoors(const Sight& sight, double now, BotHands& hands);
  glm::vec2 Avoidance(const Sight& sight) const;
  glm::vec2 RandomWalkable(glm::vec2 near, float minUnits, float maxUnits);

  std::mt19937_64 random_;
  WalkPlanner walk_;
  LevelMemory memory_;
  std::string layout_;
  std::string intent_;
  std::optional<Target> target_;
  double plannedAt_ = -1.0;
  glm::vec2 plannedTo_{0.0f};
  // Progress watch: where the player stood when last checked, and how often it got stuck.
  glm::vec2 watchFrom_{0.0f};
  double watchAt_ = 0.0;
  int stuck_ = 0;
  double unstickUntil_ = -1.0;
  glm::vec2 unstickDirection_{0.0f};
  double lastUseAt_ = -1.0;
  // Frames the stick thumb has been down without the ring showing.
  int thumbUnseen_ = 0;
  double hiddenSince_ = -1.0;
  double lastThreatAt_ = -1.0;
  std::optional<Target> hideAt_;
  glm::vec2 exploreTo_{0.0f};
  double exploreUntil_ = -1.0;
};
