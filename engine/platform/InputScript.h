#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace hush {

/// A recorded session of pointer and key events, replayed into Input frame by frame, in a
/// window or headless. Text format, one event a line ('#' starts a comment):
///
///     WHEN  EVENT  ARGUMENTS
///
/// WHEN is a frame number (0 = the first frame) or seconds since the start with an "s" suffix
/// ("1.5s"). Lines are taken in order (a line waits for the ones before it) and delivered
/// before the update of the frame they are due at.
///   down X Y [ID]   a pointer goes down at canvas point X, Y (1920 x 1080 reference, origin
///   move X Y [ID]   top-left, y down; mapped to screen pixels with CanvasScale). ID is the
///   up X Y [ID]     pointer id, 0 by default.
///   tap X Y         down at that frame, up on the next one
///   keydown NAME    a key goes down; NAME is a letter, a digit, or one of return, escape,
///   keyup NAME      space, backspace, left, right, up, down, back (the phone's Back button),
///                   tab, shift
///   key NAME        down at that frame, up on the next one
///   text WORDS      typed text: the rest of the line (text fields)
///   padconnect [PAD]            a game controller is plugged in (PAD: its number, 0 by
///   paddisconnect [PAD]         default) or pulled out
///   paddown BUTTON [PAD]        a controller button goes down; BUTTON is one of a, b, x, y,
///   padup BUTTON [PAD]          back, guide, start, leftstick, rightstick, leftshoulder,
///   pad BUTTON [PAD]            rightshoulder, dpup, dpdown, dpleft, dpright ("pad": down at
///                               that frame, up on the next one)
///   padaxis AXIS VALUE [PAD]    a controller axis moves: leftx, lefty, rightx, righty (-1 to
///                               1, y down as on the screen), lefttrigger, righttrigger (0 to 1)
///
/// What a recording (--record) writes besides, so that it replays to the same world:
///   X and Y with a "px" suffix ("640px 360.5px") are screen pixels, taken as they stand
///   hover X Y       the mouse moves with no button down; "unhover": it left the window
///   NAME 0xCODE     a key by its platform key code in hexadecimal ("0x4000003E"), for keys
///                   without a name
///   reset           every held pointer, key and button is let go (the game lost the focus)
///   pause 1|0       the game goes to the background or comes back (it pauses, resumes)
///   screen W H      the screen is W x H pixels from this frame on
///   dt SECONDS      this frame lasts SECONDS of game time (a window's frames vary)
///   end             the recording ended after this frame: a replay runs up to it exactly
/// A recording starts with comment lines "# NAME VALUE" that describe it (RecordingHeader).
class InputScript {
 public:
  /// The first line of every recording.
  static constexpr std::string_view kRecordingFirstLine = "# hushrooms recording";

  /// Reads a script file; false with one error line naming the file, the line and what was
  /// expected (the script is then empty).
  bool Load(const std::string& path);
  /// Parses script text; sourceName names it in the error line.
  bool Parse(std::string_view text, const std::string& sourceName);

  /// Delivers every event due at this frame (frame index, seconds since start) to Input,
  /// converting canvas points for a screen of screenSize pixels.
  void Feed(int64_t frame, double seconds, glm::vec2 screenSize);
  /// Whether every event has been delivered.
  bool Finished() const { return next_ >= events_.size() && releases_.empty(); }
  /// Number of events read.
  size_t EventCount() const { return events_.size(); }
  /// The last frame an event is due at, for a frame rate (to run long enough headless).
  int64_t LastFrame(float framesPerSecond) const;
  /// The frame an "end" line closes the script after, or -1 when it has none.
  int64_t EndFrame() const { return endFrame_; }
  /// Whether the script gives frame lengths ("dt" lines): it then runs exactly to its last
  /// frame line, with no frames of its own after it.
  bool GivesFrameTimes() const { return givesFrameTimes_; }
  /// The length of the frame fed last: its "dt" line, or fallback when it has none.
  float FrameSeconds(float fallback) const { return frameSeconds_ > 0.0f ? frameSeconds_ : fallback; }
  /// Called for "pause" lines, with true for pause and false for resume.
  void SetPauseHandler(std::function<void(bool)> handler) { onPause_ = std::move(handler); }

  /// Key code of a key name (see the format above), or 0 when unknown.
  static int KeyCode(std::string_view name);
  /// The name a script gives a key code (its hexadecimal code when it has no name).
  static std::string KeyName(int code);
  /// GamepadButton value of a button name (see the format above), or -1 when unknown.
  static int GamepadButtonCode(std::string_view name);
  /// GamepadAxis value of an axis name (see the format above), or -1 when unknown.
  static int GamepadAxisCode(std::string_view name);
  /// The script's name of a GamepadButton or GamepadAxis value ("" when out of range).
  static std::string_view GamepadButtonName(int button);
  static std::string_view GamepadAxisName(int axis);

 private:
  enum class Kind { Pointer, Key, Text, PadConnect, PadButton, PadAxis, Hover, Unhover, Reset, Pause, Screen, FrameTime, End };
  struct Event {
    bool byTime = false;
    int64_t frame = 0;
    double seconds = 0.0;
    Kind kind = Kind::Pointer;
    int pointerType = 0;  // PointerEventType
    glm::vec2 canvas{0.0f};
    bool pixels = false;  // canvas holds screen pixels (a recording)
    int pointerId = 0;
    int key = 0;  // key code, or a pad's button or axis
    int pad = 0;
    float value = 0.0f;
    bool down = false;  // key or button down, pad connected
    std::string text{};
    bool releaseNextFrame = false;  // tap / key press
  };
  void Deliver(const Event& e, glm::vec2 screenSize);
  std::vector<Event> events_;
  std::vector<Event> releases_;  // queued for the next frame
  size_t next_ = 0;
  int64_t endFrame_ = -1;
  bool givesFrameTimes_ = false;
  float frameSeconds_ = 0.0f;
  std::function<void(bool)> onPause_{};
};

}  // namespace hush
