#include "game/scenes/PropArt.h"

#include <cmath>
#include <string>

using namespace hush;

namespace {
// Layout of the start mat as drawn: 640 px, nests on a ring of 205 px, one every 60 degrees
// from the top, anticlockwise.
constexpr float kNestRingPx = 205.0f;
constexpr float kNestDropPx = 30.0f;
constexpr float kGaugeHeightPx = 461.0f;

Sprite Art(const char* name, glm::vec2 pivot = {0.5f, 0.5f}) {
  Sprite s = Sprite::Load(std::string("art/") + name + ".png", PropArt::kPixelsPerUnit);
  s.pivot = pivot;
  return s;
}
}  // namespace

namespace PropArt {

Sprite DoorPanel() { return Art("prop_door"); }
Sprite DoorTrack() { return Art("prop_door_track"); }
Sprite CabinetOpen() { return Art("prop_cabinet_open", {0.5f, 0.02f}); }
Sprite CabinetClosed() { return Art("prop_cabinet_closed", {0.5f, 0.02f}); }
Sprite PipeOpen() { return Art("prop_pipe_open"); }
Sprite PipeClosed() { return Art("prop_pipe_closed"); }
Sprite StartMat() { return Art("goal_start"); }
Sprite StartSlot(int id) { return Art(("goal_slot_" + std::to_string(id)).c_str(), {0.5f, 0.2f}); }

glm::vec2 StartSlotPosition(int id) {
  float a = (90.0f + 60.0f * static_cast<float>(id)) * 3.14159265f / 180.0f;
  // The nest hangs a little below its ring point, as drawn.
  return glm::vec2(std::cos(a) * kNestRingPx, std::sin(a) * kNestRingPx - kNestDropPx) / kPixelsPerUnit;
}

Sprite GatherMat() { return Art("goal_gather"); }
Sprite GatherGauge() { return Art("goal_gauge", {0.5f, 0.0f}); }
float GatherGaugeBottom() { return -kGaugeHeightPx * 0.5f / kPixelsPerUnit; }
Sprite MissionPad() { return Art("goal_mission"); }
Sprite Lamp() { return Art("deco_lamp", {0.5f, 0.98f}); }
Sprite Fan() { return Art("deco_fan"); }
Sprite Balloon() { return Art("deco_balloon", {0.5f, 0.0f}); }

}  // namespace PropArt
