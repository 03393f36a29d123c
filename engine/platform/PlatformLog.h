#pragma once

namespace hush {

/// Keeps the libraries under the game from writing to the terminal on their own: SDL's log
/// goes through ours (one line each, our format), and the sound and GL driver libraries, which
/// print their own lines straight to stderr while they probe for a device, are quietened, so
/// the line that says what happened (no sound device, the renderer chosen) is ours and is not
/// buried. A variable the user set to see a library's own output is left alone.
class PlatformLog {
 public:
  /// Installs the routing; call before SDL starts any subsystem (idempotent).
  static void Install();
  /// Whether the sound library's own error lines are being held back.
  static bool SoundLibraryQuiet();
};

}  // namespace hush
