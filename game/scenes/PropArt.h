#pragma once
#include "engine/render/Sprite.h"

/// The sprites of the level props and goal points (assets/art/props.py draws them), each with
/// the pivot its template places it by.
namespace PropArt {

/// Art pixels per world unit of every prop picture.
inline constexpr float kPixelsPerUnit = 256.0f;

hush::Sprite DoorPanel();
hush::Sprite DoorTrack();
/// Pivot at the feet.
hush::Sprite CabinetOpen();
hush::Sprite CabinetClosed();
hush::Sprite PipeOpen();
hush::Sprite PipeClosed();
/// The start point's mat with its six nests.
hush::Sprite StartMat();
/// Bird `id` (0 to 5) sitting in its nest; the sprite's name ("goal_slot_<id>") carries the id.
hush::Sprite StartSlot(int id);
/// Where the nest of bird `id` lies on the mat, in world units from its centre.
glm::vec2 StartSlotPosition(int id);
/// The captains' gathering mat with the gauge's frame.
hush::Sprite GatherMat();
/// The gauge's fill; pivot at its bottom, so it grows upwards as it is sized.
hush::Sprite GatherGauge();
/// Bottom of the gauge's window, in world units from the mat's centre.
float GatherGaugeBottom();
hush::Sprite MissionPad();
/// Pivot at the top of the cord.
hush::Sprite Lamp();
hush::Sprite Fan();
/// Pivot at the end of the string.
hush::Sprite Balloon();

}  // namespace PropArt
