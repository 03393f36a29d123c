#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/props/Usable.h"

namespace hush {
class Collider2D;
class SpriteRenderer;
}  // namespace hush

/// A mission point of a layout: opens a task panel for the player, or is worked by a companion.
/// Its object is tagged "Mission", and is its use area.
class MissionInLevel : public Usable {
 public:
  /// The use button's task: the panel takes over once it is pressed.
  static constexpr UseOffer kTaskOffer{.available = true, .icon = UseIcon::Task, .once = true};

  MissionInLevel();

  /// Id of the task panel to open.
  int missionIngameName = 0;
  /// Open a random task panel instead.
  bool randomMission = false;
  /// Layout data.
  hush::Ref<hush::SpriteRenderer> missionSprite;
  /// The trigger area; disabled when completed.
  hush::Ref<hush::Collider2D> myBox;
  /// The mission is done.
  bool completed = false;
  /// Someone (the player's open task, or a companion) is working on it.
  bool waiting = false;
  /// The mission's on-screen marker.
  hush::Ref<hush::GameObject> waypoint;
  /// Deactivate the whole mission point when completed.
  bool hide = false;
  /// The arrow on the screen layer that follows the marker while it is out of sight (not a child
  /// of the point, so it goes with the point on destruction).
  hush::Ref<hush::GameObject> screenArrow;

  /// The player starts the mission: its task panel opens.
  void OpenMission();
  /// A companion starts the mission.
  void OpenMissionAi();
  /// A companion finishes: one goal step, then Complete.
  void CompleteMissionByAi();
  /// The mission is done for good.
  void Complete();
  /// The worker gave up: the mission is open again (a completed one stays done).
  void NotComplete();
  /// Whether the player or a companion may start it now.
  bool isOpen() const { return !completed && !waiting; }
  /// The task, to the player in the missions goal while nobody is at it and it is not done.
  UseOffer Offer(const PropUser& user) const override;
  /// The user takes the mission up, and its task panel opens.
  void Use(PropUser& user) override;
  /// In the missions goal, leaving takes the button away.
  bool LeavingWithdraws(const PropUser& user) const override;
  /// Takes its marker's screen arrow (and a marker that lives on the screen layer) with it.
  void OnDestroy() override;

 private:
  void ShowMarker(bool show);
};
