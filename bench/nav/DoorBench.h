#pragma once
#include <string>

namespace hush {

/// What a door that opens or shuts costs the path-finding on a shipped level layout.
struct DoorFigures {
  std::string layout;       // the layout's map stem
  int cells = 0;            // path-finding cells of its grid
  int doors = 0;            // doors that change cells when they open and shut
  int toggles = 0;          // door changes timed
  double medianMicros = -1.0;  // one door's cells set, then one query
  double p90Micros = -1.0;
  double queryAloneMicros = -1.0;  // the same queries with no door change before them
};

/// Builds the largest shipped layout, lets every door shut and open as the game does to learn
/// its cells, then times each door's cells set on the grid followed by one path query.
DoorFigures MeasureDoorChanges();

}  // namespace hush
