#pragma once

/// Times whole gameplay frames without drawing on the largest shipped layout with its entry's
/// full content, then with 200 more actors, and on the costliest shipped layout (named in the
/// output): prints level_frame_default_us, level_frame_heaviest_us, level_frame_200_actors_us
/// and physics_step_over_box2d. Returns false when a level could not be started.
bool ReportLevelFrameFigures();
