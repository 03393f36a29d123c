#pragma once

/// The frame rate the tween tests step at unless a test says otherwise.
inline constexpr int kFramesPerSecond = 60;
