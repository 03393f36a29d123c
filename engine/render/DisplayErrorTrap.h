#pragma once
#include <cstdint>
#include <string>

namespace hush {

/// Catches the errors a display server reports asynchronously (an X server refusing a GL
/// context, say). Left to the display library's default handler, such an error ends the
/// process on the spot, before anything can fall back to another renderer; trapped, it is
/// counted and described, and whoever was setting up the renderer decides what to do.
/// Installed once for the process; a no-op where the platform has no such errors.
class DisplayErrorTrap {
 public:
  /// Installs the trap (idempotent). Libraries that install their own handler for a moment
  /// and restore the previous one keep working.
  static void Install();
  /// Errors trapped since the process started.
  static uint64_t Count();
  /// A short description of the last trapped error ("" when none was).
  static std::string LastError();
  /// Counts one error as if the display server had reported it (tests of the fallbacks).
  static void Inject(const std::string& description);
};

}  // namespace hush
