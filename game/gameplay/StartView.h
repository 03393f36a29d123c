#pragma once

namespace hush {
class GameObject;
class VirtualCamera;
}  // namespace hush
class LevelController;

/// The level as the player first sees it, once the loading screen lifts.
namespace StartView {

/// Frames the first view so that nothing the player is to find starts under the level's screen
/// layer (its pills and buttons): the follow camera looks a little higher or lower above the
/// player for this level when the player, the start point or a mission point would be under it,
/// and each goal item placed at random (bird, captain) that still would be is placed again at a
/// random walkable point clear of it (at most a bounded number of picks; one with no clear point
/// stays). Returns how many goals moved.
int FrameTheStart(LevelController& level, hush::VirtualCamera& follow, const hush::GameObject& player);

}  // namespace StartView
