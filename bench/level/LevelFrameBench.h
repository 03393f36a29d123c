#pragma once

/// Times whole gameplay frames without drawing on the largest shipped layout with its entry's
/// full content, then with 200 more actors, and prints the figures level_frame_default_us and
/// level_frame_200_actors_us. Returns false when the level could not be started.
bool ReportLevelFrameFigures();
