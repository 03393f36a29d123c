#pragma once

/// A direction of a boss hand's attack; designer data.
enum class Direction {
  Left = 0,
  Right = 1,
  Up = 2,
  Down = 3,
};
