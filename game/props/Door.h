#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/props/Usable.h"

namespace hush {
class AudioSource;
class Collider2D;
class SpriteRenderer;
class Text;
}  // namespace hush

/// A sliding door: its panel slides between a closed and an open point, and a collider blocks
/// passage while it is fully shut. The use area is a collider tagged "ItemActivated" on the door
/// or one of its children: the player gets a button that opens or shuts it, a companion opens it
/// on reach (usually just long enough to pass).
class Door : public Usable {
 public:
  Door();

  /// The sliding panel.
  hush::Ref<hush::GameObject> door;
  /// Open point of a vertical door, closed point of a horizontal one.
  hush::Ref<hush::GameObject> point1;
  /// Closed point of a vertical door, open point of a horizontal one.
  hush::Ref<hush::GameObject> point2;
  /// The door's own sound output; may be absent.
  hush::Ref<hush::AudioSource> audioSource;
  /// Selects which point is the open one.
  bool isVertical = false;
  /// Blocks passage; enabled only while the door is fully closed.
  hush::Ref<hush::Collider2D> myBox;
  /// The door is open.
  bool opened = false;
  /// A movement is in progress; every request is refused meanwhile.
  bool _onUpdate = false;

  /// A door set open starts at its open point.
  void Start() override;
  /// Slides open and stays open.
  void Open();
  /// Slides shut.
  void Close();
  /// Slides open, waits, slides shut again.
  void OpenQuick();
  /// Draws the panel solid (shut, or on its way) or faint (open, in the wall beside the doorway).
  void ShowOpen(bool open);
  /// Plays a random clip of the named sound on the door's audio source.
  void PlaySound(const std::string& name);
  /// Ends the door's tweens with it.
  void OnDestroy() override;

  /// The player's button, or for a companion an opening on reach.
  UseOffer Offer(const PropUser& user) const override;
  /// The player's press shuts an open door and opens a shut one (never the quick opening); a
  /// companion mostly opens it quickly, now and then for good.
  void Use(PropUser& user) override;
  /// Leaving takes the button away unless the player is hidden.
  bool LeavingWithdraws(const PropUser& user) const override;
  /// Shut and not moving.
  bool Blocking() const override { return !opened && !_onUpdate; }

  /// The open point (point1 for a vertical door, point2 otherwise); null when unset.
  hush::GameObject* OpenPoint() const;
  /// The closed point; null when unset.
  hush::GameObject* ClosedPoint() const;

 private:
  // Tweens the panel to a point; onArrived runs once it is there, unless the door went first.
  hush::Tween SlideTo(hush::GameObject* point, float seconds, std::function<void()> onArrived);
  // Switches the blocking collider, and with it the path-finding cells under it.
  void SetBlocking(bool blocking);
  // Tests the active path-finding grid's cells around the doorway again: walkable exactly when
  // nothing solid, the shut door included, is in the way.
  void RefreshGrid() const;
};
