#pragma once
#include <cstdint>

/// Visibility of a full-screen view. Stored as a 32-bit integer.
enum class WindowStatus : int32_t {
  /// Active, its show animation runs.
  Opening = 0,
  /// Fully shown and interactive.
  Opened = 1,
  /// Its hide animation runs; it takes no input.
  Closing = 2,
  /// Hidden and inactive.
  Closed = 3,
};

/// The state's name as written in code ("Opened"), for logs and snapshots.
const char* WindowStatusName(WindowStatus status);
