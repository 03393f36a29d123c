#pragma once
#include "engine/core/Component.h"

namespace hush {
class Collider2D;
}
class CharacterAnimationController;
class ICabinet;
class MissionInLevel;

/// What the use button shows: what the player is about to do.
enum class UseIcon { Hand = 0, Door = 1, Hide = 2, Task = 3 };

/// What a usable prop offers someone who has reached it, at this moment.
struct UseOffer {
  /// Anything at all: the use button shows, or the prop is used at once.
  bool available = false;
  /// The picture on the use button.
  UseIcon icon = UseIcon::Hand;
  /// Used the moment it is reached, with no button (a goal item taken up, a companion's door).
  bool onReach = false;
  /// The button goes once pressed (a task panel takes over); otherwise it stays, and pressing it
  /// again works the prop again (the door shuts, the hiding place is left).
  bool once = false;
};

/// Whoever reaches usable props: the player or a companion. The characters implement it; it is
/// all a prop sees of them and all it may ask of them.
class PropUser {
 public:
  /// Steered by the person playing, whose use button it is; companions only take what a prop
  /// gives on reach.
  virtual bool IsPlayer() const = 0;
  /// In a hiding place.
  virtual bool IsHidden() const = 0;
  /// The goal item carried, or null.
  virtual hush::Component* Carried() const = 0;
  /// The body's animations (the carried look goes on them), or null.
  virtual CharacterAnimationController* Animation() const = 0;
  /// Carries item (which has hidden itself) from now on.
  virtual void PickUp(hush::Component& item) = 0;
  /// What was carried was handed in at the start point.
  virtual void Deliver() = 0;
  /// Hides in place, or leaves the hiding place when already hidden or place is occupied.
  virtual void HideIn(ICabinet& place) = 0;
  /// Works on mission from now on (its task panel is about to open).
  virtual void TakeUp(MissionInLevel& mission) = 0;

 protected:
  ~PropUser() = default;
};

/// A prop that characters use: it says what it offers whoever reaches its use area and does the
/// use, so a character only asks what it stands in and presses. The use area is a collider on
/// the prop's object or below it whose object carries areaTag (a door's solid panel is not its
/// use area). A new prop derives from this and sets areaTag; no character changes.
class Usable : public hush::Component {
 public:
  /// The tag of the objects whose colliders are this prop's use area.
  const char* areaTag = "";

  /// What the prop offers user right now.
  virtual UseOffer Offer(const PropUser& user) const = 0;
  /// Works the prop for user: the button was pressed, or the prop is used on reach.
  virtual void Use(PropUser& user) = 0;
  /// Whether user walking out of the use area takes the use button away.
  virtual bool LeavingWithdraws(const PropUser& user) const;
  /// Whether the prop bars the way until it is used (a shut door): walking into it offers its
  /// button even where no use area was entered on the way.
  virtual bool Blocking() const { return false; }

  /// The usable whose use area collider is part of, or null.
  static Usable* OfArea(const hush::Collider2D* collider);
};
