#pragma once
#include <glm/vec2.hpp>

/// The middle of the harness's 1920 x 1080 screen, in screen pixels.
inline constexpr glm::vec2 kScreenCentre{960, 540};
