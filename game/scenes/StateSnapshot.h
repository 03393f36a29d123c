#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

/// The JSON snapshot of the game that --state-out FILE writes when a run ends, for scripted
/// runs and tests to read the game from outside. One object:
///
///   scene       build index of the active scene (0 start, 1 menu, 2 gameplay, 3 tutorial)
///   mode        the game state's mode, as its catalogue index; modeName its enumeration name
///   gameStarted whether a run is in progress
///   targetMode  GameController.targetMode (the parameter entry; -1 before any level mode)
///   level       the level layout in play ("Level/birds_cottage"), or null outside a level
///   goal        the running goal ("BabyBird", "CaptainWoggle", "Missioin"), or null
///   timer       the count-down value left (count-down seconds), or null
///   hudClock    the HUD clock's text as drawn ("0:55"), or null when no clock shows (the tutorial)
///   goalDone    goal steps done as the HUD counts them, or null without a HUD
///   goalTotal   goal steps of the level as the HUD counts them, or null without a HUD
///   player      { name, x, y, isDead, isWin, isCabinetHide, isStunned, isMove, skin, carrying },
///               or null (skin: the body's skin name, "Char/skin03"; carrying: "bird",
///               "captain" or null)
///   characters  every registered character (the player first, then the companions), as player
///   monsters    every registered monster: { name, x, y, isAttack, hunting } (hunting: it has
///               picked someone to hunt and shows its mark)
///   startPoint  { x, y } of the level's start point, or null
///   keys        spawned keys: { idIcon, x, y, active } (active false while carried)
///   captains    spawned captains: { x, y, active }
///   missions    the level's mission points: { name, x, y, completed, waiting }
///   doors       the level's doors: { x, y, opened, moving } (x, y: the doorway's middle)
///   panels      class names of the open panels and shown views ("PanelPauseUI", "UIMain")
///   task        the open task panel's name ("PanelTaskPower"), or null
///   stored      every stored setting: key to integer or string (the chosen language under
///               "Language" once the player chose one)
///   language    the language in use ("en", "es", "pt-BR", "pseudo")
///   frame       frames run
///   hash        16 hexadecimal digits: a hash of the world state (every object's name, active
///               flag and position, and the game state above apart from the panels and the
///               stored settings), equal for equal runs of the same build with the same seed
///               and input script
///
/// Positions are world units; every list keeps the game's own order.
namespace StateSnapshot {

/// The snapshot of the game as it stands.
nlohmann::json Take();
/// The world-state hash alone.
uint64_t WorldHash();
/// Writes the snapshot to a file; false, with one error line naming the file, when it cannot.
bool Write(const std::string& path);

}  // namespace StateSnapshot
