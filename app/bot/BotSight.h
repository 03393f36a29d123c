#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"

class PanelUI;

/// What the automatic player can tell apart in the world view.
enum class SeenKind { Key, Captain, Mission, StartPoint, Monster, Dummy, Cabinet, Pipe, Door, Companion };

/// One thing in the camera's view, as a person looking at the screen would note it.
struct SeenThing {
  SeenKind kind = SeenKind::Key;
  /// World position (units).
  glm::vec2 position{0.0f};
  /// The object itself, so that the same thing seen again is recognised.
  hush::Ref<hush::GameObject> object;
  /// Key or captain lying there, mission still open, hiding place free, door fully open,
  /// monster not in the middle of a catch.
  bool available = true;
  /// A door in motion (it will neither pass nor answer the use button until it stops).
  bool moving = false;
};

/// Which goal an on-screen arrow leads to; a player learns the arrows of each kind.
enum class ArrowKind { Key, Captain, Mission, StartPoint, Other };

/// An arrow on the screen's edge: from where it sits, the way it points.
struct ArrowBearing {
  /// Stands for the arrow on screen: the same arrow read again carries the same identity.
  hush::Ref<hush::GameObject> identity;
  ArrowKind kind = ArrowKind::Other;
  /// The arrow's place, mapped into the world (units).
  glm::vec2 from{0.0f};
  /// Unit direction it points in, in the world (y up).
  glm::vec2 direction{1.0f, 0.0f};
};

/// The in-level heads-up layer as it shows.
struct HudSight {
  /// The layer is on screen (panels hide it).
  bool shown = false;
  /// The context use button and the picture on it ("icon_use_door", "icon_use_hide", ...).
  bool useShown = false;
  std::string useIcon;
  glm::vec2 useAt{0.0f};
  hush::Ref<hush::GameObject> useObject;
  /// The stick's touch area (where a thumb may land to steer) and whether its ring shows (a
  /// thumb holds it).
  hush::Ref<hush::GameObject> stickArea;
  bool ringShown = false;
  /// The settings button.
  bool settingsShown = false;
  glm::vec2 settingsAt{0.0f};
  hush::Ref<hush::GameObject> settingsObject;
  /// The goal counter's picture ("icon_goal_birds", "icon_goal_captain", "icon_goal_missions").
  std::string goalIcon;
  /// The time display ("49:08") and the goal counter read as numbers (-1 while unreadable).
  std::string timer;
  int goalDone = -1;
  int goalTotal = -1;
};

/// A button a person could tap, with where its middle is on the screen.
struct ButtonSight {
  std::string name;
  glm::vec2 at{0.0f};
  hush::Ref<hush::GameObject> object;
  /// It shows and takes taps (not greyed out).
  bool shown = false;
  /// Shown, and nothing lies over it at its middle (a backdrop, another panel): a tap there
  /// reaches it. Looked at when asked, as a person looks before tapping.
  bool Tappable() const;
};

/// An open popup panel: its name, its buttons and its text displays.
struct PanelSight {
  /// The panel object's name ("PanelLose").
  std::string name;
  hush::Ref<PanelUI> panel;
  /// Seconds since the bot first saw it open (its opening animation takes a moment).
  float openSeconds = 0.0f;
  std::vector<ButtonSight> buttons;
  /// Text displays below the panel by their group and name ("Coins/Amount" -> "700"), and the
  /// captions of buttons that show a number ("Multiply/Caption").
  std::vector<std::pair<std::string, std::string>> texts;

  const ButtonSight* Button(const std::string& buttonName) const;
  /// The text of a display by name, or empty.
  std::string Text(const std::string& displayName) const;
};

/// One mode card of the main menu.
struct CardSight {
  std::string title;
  ButtonSight button;
  /// Open to play, for sale at `price` diamonds, or coming soon.
  bool open = false;
  bool comingSoon = false;
  int price = 0;
};

/// The main menu as it shows.
struct MenuSight {
  bool shown = false;
  std::vector<CardSight> cards;
  /// The currency counters (-1 while not readable).
  int coins = -1;
  int crystals = -1;
  std::vector<ButtonSight> buttons;
  const ButtonSight* Button(const std::string& buttonName) const;
};

/// Everything the bot reads off the screen at one moment.
struct Sight {
  /// Build index of the scene shown, and whether a load is under way.
  int scene = -1;
  bool loading = false;

  /// A level is on screen with its player.
  bool inLevel = false;
  /// Name of the layout in play ("Level/birds_cottage").
  std::string layout;
  glm::vec2 player{0.0f};
  /// The player lies caught; is invisible in a hiding place; reels from a dummy; carries a bird
  /// or a captain (its look shows it).
  bool playerCaught = false;
  bool playerHidden = false;
  bool playerStunned = false;
  bool playerCarrying = false;
  /// The world rectangle the camera shows.
  hush::RectF view;
  std::vector<SeenThing> things;
  std::vector<ArrowBearing> arrows;
  HudSight hud;

  std::vector<PanelSight> panels;
  MenuSight menu;
  /// A full-screen ad is up (it takes the screen: nothing below it answers).
  bool adShowing = false;

  const PanelSight* Panel(const std::string& panelName) const;
};
