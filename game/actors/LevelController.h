#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"

namespace hush {
class GridGraph;
}
class BossCaptainWoggle;
class Character;
class Enemy;
class EndLevelPoint;
class Holepipe;
class KeyLevel;
class MissionInLevel;
class Room;
class StartLevelPoint;

/// The level's registry, on the layout's root: what the layout holds and everything spawned into
/// the level, in lists, and the queries over them and the walkable grid (random points, a goal to
/// fetch). It needs no character's or monster's class, so every one may ask it: the characters'
/// query over their list is theirs (Character::CloseTo), and Spawning puts the actors into it. The
/// level's rules (how a goal starts, the waypoints, the stop at the end) stand above it
/// (LevelRules). Transform fields are the objects whose transforms they name.
class LevelController : public hush::Component {
 public:
  /// The level's walkable grid; scanned before the level's first frame.
  hush::Ref<hush::GridGraph> gridPath;
  /// Parent of spawned keys and captains.
  hush::Ref<hush::GameObject> keyPoint;
  /// Registry: the player first, then the companions, in spawn order.
  std::vector<hush::Ref<Character>> listCharacter;
  /// Registry: bosses spawned through AddMonster (Spawning), in spawn order.
  std::vector<hush::Ref<Enemy>> listMonster;
  /// The level's pipes.
  std::vector<hush::Ref<Holepipe>> listHolepipe;
  /// The level's mission points (used by the Mission goal).
  std::vector<hush::Ref<MissionInLevel>> listMissionIngame;
  /// Registry: spawned keys.
  std::vector<hush::Ref<KeyLevel>> listKey;
  /// Registry: spawned captains.
  std::vector<hush::Ref<BossCaptainWoggle>> listBossCaptain;
  /// The level's end point (layout data).
  hush::Ref<EndLevelPoint> targetMoveEnd;
  /// Room descriptions (layout data).
  std::vector<hush::Ref<Room>> listRoomControl;
  /// Layout data: the grid's cell size in world units.
  float cellSize = 0.0f;
  /// Layout data.
  float viewRadius = 0.0f;
  /// The start point, where keys and captains are delivered.
  hush::Ref<StartLevelPoint> startPoint;
  /// Parent of the player and the companions.
  hush::Ref<hush::GameObject> characterPoint;
  /// Parent of destination markers.
  hush::Ref<hush::GameObject> targetCharPoint;
  /// A destination marker: an empty object whose position is one AI actor's path destination.
  hush::Template templateTargetCharAI;
  /// Parent of monsters and dummy bosses.
  hush::Ref<hush::GameObject> bossPoint;
  /// Layout data (a Machine template).
  hush::Template machineTemplate;

  /// The registry of the level component lives in: the layout it stands in, else its level's
  /// (LevelContext::Of), or null.
  static LevelController* Of(const hush::Component& component);
  /// The running level's registry (LevelContext::Running), or null.
  static LevelController* Running();

  /// Creates kGoalItemCount keys at random points under keyPoint, numbered in order, and
  /// registers them.
  void AddKeys(const hush::Template& keyLevelPref);
  /// Creates kGoalItemCount captains at random points under keyPoint and registers them.
  void AddCaptains(const hush::Template& captainWoggle);

  /// A random point on a walkable cell of the grid (after at most 151 picks, the last one).
  glm::vec3 RandomPoint();
  /// A random walkable point at least minDistance from a place (in the plane); when a few dozen
  /// picks find none, the farthest of them.
  glm::vec3 RandomPointAwayFrom(glm::vec3 from, float minDistance);
  /// Where the player starts: the characters' spawn point.
  glm::vec3 PlayerStart() const;
  /// A random goal a companion may fetch (a key, a captain or an open mission, by goal), or null.
  hush::Component* GetRandomKey();

  /// A uniformly chosen existing object of list, or null.
  template <class T>
  static T* PickExisting(const std::vector<hush::Ref<T>>& list) {
    std::vector<T*> candidates;
    for (const hush::Ref<T>& r : list) {
      if (T* t = r.Get()) candidates.push_back(t);
    }
    if (candidates.empty()) return nullptr;
    return candidates[hush::Random::Range(0, static_cast<int>(candidates.size()))];
  }

  /// A new destination marker under targetCharPoint: an empty object whose position is one AI
  /// actor's path destination.
  hush::GameObject* NewMarker();

  /// The transform of one of the parent fields, or null while it is unset.
  static hush::Transform* TransformOf(const hush::Ref<hush::GameObject>& object);

  /// Most picks RandomPoint makes before it settles for the last one.
  static constexpr int kRandomPointPicks = 151;
  /// Keys and captains of the BabyBird and CaptainWoggle goals.
  static constexpr int kGoalItemCount = 6;
  /// A monster appears, and walks its first steps to, a point at least this far from the
  /// player's start: at the fastest monster's 5.2 u/s that is three seconds' walk, so a
  /// monster that starts hunting at once still needs them to reach a player who stood still.
  static constexpr float kMonsterSpawnDistance = 16.0f;

};
