#pragma once

class LevelController;

/// The level as the player first sees it, once the loading screen lifts.
namespace StartView {

/// Places again, at random walkable points, each goal item (bird, captain) that the camera
/// shows under the level's screen layer (its pills and buttons), so none starts hidden from a
/// player who has not yet moved; returns how many moved. A goal for which no clear point turns
/// up in a bounded number of picks stays where it is.
int MoveGoalsFromUnderTheHud(LevelController& level);

}  // namespace StartView
