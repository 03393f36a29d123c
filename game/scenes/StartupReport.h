#pragma once

/// One log line when the main menu first shows after the program started: the frame and the
/// milliseconds since the program's code was loaded. It tells a player's log (and the start-up
/// benchmark, which times the same moment from outside) how long the start took.
namespace StartupReport {

/// Arranges the line for the end of the first frame in which the menu scene is active and the
/// main menu open.
void LogWhenMenuShows();

}  // namespace StartupReport
