/*
 * Reads a text script of timed input events and plays it back into Input frame by frame. Parse
 * turns each line into an Event and gives up the whole script at the first bad one. Feed walks the
 * resulting list with next_ as its cursor and hands due events to Deliver, which pushes them to
 * Input, sets the screen size, calls the pause callback or notes the frame's length. The one-line
 * presses tap, key and pad go out as a press, with the release held in releases_ until the next
 * Feed. Parsing and the name functions share the same tables, so a name written can be read back.
 */
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/QuoteForLog.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/render/CanvasScale.h"

namespace hush {
namespace {
// Nothing a script replays lies further ahead than a day of play.
constexpr double kLatestSeconds = 86400.0;
// This is 20736000, which still fits the int it is computed in. Parse's error message spells the
// number out, so the two must change together.
constexpr int64_t kLatestFrame = 86400 * 240;
// Splitting on whitespace also drops the '\r' of files with Windows line ends.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string tok;
  while (in >> tok) out.push_back(tok);
  return out;
}

// The whole string must be a number: "1.5x" fails because end stops at the x. The isfinite test
// refuses "inf", "nan" and values too large for a float. out may be overwritten even when the
// result is false.
bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// A coordinate in canvas units ("640") or, with a "px" suffix, in screen pixels ("640px").
bool ParseCoordinate(const std::string& s, float& out, bool& pixels) {
  // A bare "px" is too short to count as a suffix, so it goes to ParseFloat as it is and is
  // refused there.
  pixels = s.size() > 2 && s.ends_with("px");
  return ParseFloat(pixels ? s.substr(0, s.size() - 2) : s, out);
}

// Takes no leading '+' or space; trailing characters fail the pointer check, and a number beyond
// 64 bits is reported through ec.
bool ParseInt(const std::string& s, int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The platform's own names for controller buttons and axes, in GamepadButton / GamepadAxis order.
constexpr const char* kPadButtons[kGamepadButtonCount] = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};
constexpr const char* kPadAxes[kGamepadAxisCount] = {"leftx", "lefty", "rightx", "righty", "lefttrigger",
                                                     "righttrigger"};

std::string Lower(std::string_view name) {
  std::string n(name);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  return n;
}

// Unknown names give -1, as 0 is a valid index (button "a", axis "leftx"). KeyCode differs: there
// 0 means unknown.
template <size_t N>
int IndexOf(const char* const (&names)[N], std::string_view name) {
  std::string n = Lower(name);
  for (size_t i = 0; i < N; ++i) {
    if (n == names[i]) return static_cast<int>(i);
  }
  return -1;
}

// Key names a script may use; the first name of a key is the one a recording writes.
constexpr std::pair<const char*, int> kKeyNames[] = {
    {"return", Key::Return}, {"enter", Key::Return}, {"escape", Key::Escape}, {"space", Key::Space},
    {"backspace", Key::Backspace}, {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},
    {"down", Key::Down}, {"back", Key::AcBack}, {"tab", Key::Tab}, {"shift", Key::LeftShift}};

// Largest pad number a script may name; the platform numbers controllers from 0 up.
constexpr int64_t kMaxPad = 15;
}  // namespace

// Tries a single letter or digit, then a hexadecimal code, then the name table; 0 means no such
// key. "A" gives 97, the code of 'a', and "0x1B" gives 27. The hexadecimal form is what lets keys
// without a name survive a recording.
int InputScript::KeyCode(std::string_view name) {
  std::string n = Lower(name);
  if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0]))) return n[0];
  if (n.size() > 2 && n.starts_with("0x")) {
    unsigned long code = 0;
    auto [end, ec] = std::from_chars(n.data() + 2, n.data() + n.size(), code, 16);
    // Zero is refused because it would read as "unknown", and anything above INT32_MAX because it
    // would not fit the int returned.
    if (ec != std::errc() || end != n.data() + n.size() || code == 0 || code > INT32_MAX) return 0;
    return static_cast<int>(code);
  }
  for (auto& [k, code] : kKeyNames) {
    if (n == k) return code;
  }
  return 0;
}

// The inverse of KeyCode. Capital letters are kept out of the one-character form because KeyCode
// lowers its input: 65 written as "A" would come back as 97, whereas "0x41" comes back as 65.
std::string InputScript::KeyName(int code) {
  if (code < 128 && std::isalnum(code) && !std::isupper(code)) return std::string(1, static_cast<char>(code));
  for (auto& [k, c] : kKeyNames) {
    if (c == code) return k;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(code));
  return hex;
}

int InputScript::GamepadButtonCode(std::string_view name) { return IndexOf(kPadButtons, name); }

int InputScript::GamepadAxisCode(std::string_view name) { return IndexOf(kPadAxes, name); }

std::string_view InputScript::GamepadButtonName(int button) {
  return button >= 0 && button < kGamepadButtonCount ? kPadButtons[button] : "";
}

std::string_view InputScript::GamepadAxisName(int axis) {
  return axis >= 0 && axis < kGamepadAxisCount ? kPadAxes[axis] : "";
}

bool InputScript::Load(const std::string& path) {
  std::string text;
  // A folder once read as an empty script, so a mistyped path replayed nothing and passed.
  if (int error = ReadWholeFile(path, text)) {
    Log::Error("Cannot read input script " + path + ": " + std::strerror(error));
    events_.clear();
    return false;
  }
  return Parse(text, path);
}

// Resets the playback state first, so one object can take several scripts in turn.
bool InputScript::Parse(std::string_view text, const std::string& sourceName) {
  events_.clear();
  releases_.clear();
  next_ = 0;
  endFrame_ = -1;
  givesFrameTimes_ = false;
  frameSeconds_ = 0.0f;
  // A recording cut short (the game was killed while writing it) may end inside a line: that
  // line was never finished, so it is left out rather than refused.
  if (text.starts_with(kRecordingFirstLine) && !text.empty() && text.back() != '\n') {
    // Keeps everything up to and including the last line break, so a recording ending in "12 do"
    // loses just that piece. With no break at all, nothing is left. Scripts without the
    // recording's first line keep an unfinished last line.
    size_t lastBreak = text.rfind('\n');
    text = text.substr(0, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
  }
  std::istringstream in{std::string(text)};
  std::string line;
  int lineNo = 0;
  // Reads lineNo by reference, so the message names the line being parsed. Emptying events_ makes
  // sure that the lines accepted before the error are not played.
  auto fail = [&](const std::string& what) {
    Log::Error("Input script " + sourceName + " line " + std::to_string(lineNo) + ": " + what);
    events_.clear();
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // A '#' starts a comment wherever it stands, even inside a text event. The line is still
    // counted, which keeps the numbers in error messages right.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto tok = Split(line);
    if (tok.empty()) continue;
    Event e;
    const std::string& when = tok[0];
    // A trailing 's' selects time over frame: "1.5s" is 1.5 seconds, "90" is frame 90. A lone "s"
    // leaves an empty string, which ParseDouble refuses.
    if (!when.empty() && when.back() == 's') {
      double s;
      if (!ParseDouble(when.substr(0, when.size() - 1), s) || s < 0.0 || s > kLatestSeconds) {
        return fail("expected a time from 0s to 86400s such as 1.5s, got " + QuoteForLog(when));
      }
      e.byTime = true;
      e.seconds = s;
    } else if (!ParseInt(when, e.frame) || e.frame < 0 || e.frame > kLatestFrame) {
      return fail("expected a frame number (0 to 20736000) or seconds (1.5s) first, got " + QuoteForLog(when));
    }
    if (tok.size() < 2) return fail("expected an event after " + QuoteForLog(when));
    const std::string& ev = tok[1];
    if (ev == "down" || ev == "move" || ev == "up" || ev == "tap") {
      // The counts include the time and the event name: "10 tap 640 360" has four tokens, "10 down
      // 640 360 1" has five.
      size_t maxArgs = ev == "tap" ? 4 : 5;
      if (tok.size() < 4 || tok.size() > maxArgs) return fail("expected \"" + std::string(ev == "tap" ? "tap X Y" : ev + " X Y [ID]") + "\"");
      bool pixelsX = false, pixelsY = false;
      // Both coordinates must use the same unit, since the event has a single pixels flag for the
      // pair; "640px 360" is refused.
      if (!ParseCoordinate(tok[2], e.canvas.x, pixelsX) || !ParseCoordinate(tok[3], e.canvas.y, pixelsY) ||
          pixelsX != pixelsY) {
        return fail("expected canvas coordinates X Y as numbers (or both in pixels, 640px) after \"" + ev + "\"");
      }
      e.pixels = pixelsX;
      if (tok.size() == 5) {
        int64_t id;
        if (!ParseInt(tok[4], id) || id < 0 || id > 1000) return fail("expected a pointer id from 0 to 1000");
        e.pointerId = static_cast<int>(id);
      }
      e.kind = Kind::Pointer;
      // A tap is stored as Down; Feed makes the matching Up from it.
      e.pointerType = ev == "move" ? static_cast<int>(PointerEventType::Move)
                      : ev == "up" ? static_cast<int>(PointerEventType::Up)
                                   : static_cast<int>(PointerEventType::Down);
      e.releaseNextFrame = ev == "tap";
    } else if (ev == "keydown" || ev == "keyup" || ev == "key") {
      if (tok.size() != 3) return fail("expected \"" + ev + " NAME\"");
      e.kind = Kind::Key;
      e.key = KeyCode(tok[2]);
      if (e.key == 0) return fail("unknown key " + QuoteForLog(tok[2]) + " (a letter, a digit, return, escape, space, backspace, left, right, up, down, back, tab or shift)");
      e.down = ev != "keyup";
      e.releaseNextFrame = ev == "key";
    } else if (ev == "padconnect" || ev == "paddisconnect" || ev == "paddown" || ev == "padup" || ev == "pad" ||
               ev == "padaxis") {
      // Arguments before the optional pad number: none, a button, or an axis and its value.
      size_t fixed = ev == "padaxis" ? 2 : (ev == "padconnect" || ev == "paddisconnect") ? 0 : 1;
      std::string usage = "\"" + ev + (fixed == 2 ? " AXIS VALUE" : fixed == 1 ? " BUTTON" : "") + " [PAD]\"";
      // For "5 padaxis leftx 0.5 1", fixed is 2, so four or five tokens are allowed and the pad
      // number is tok[4]. For "5 pad a", fixed is 1 and the count may be three or four.
      if (tok.size() < 2 + fixed || tok.size() > 3 + fixed) return fail("expected " + usage);
      if (tok.size() == 3 + fixed) {
        int64_t pad;
        if (!ParseInt(tok[2 + fixed], pad) || pad < 0 || pad > kMaxPad) {
          return fail("expected a controller number from 0 to 15 after " + usage);
        }
        e.pad = static_cast<int>(pad);
      }
      if (ev == "padconnect" || ev == "paddisconnect") {
        e.kind = Kind::PadConnect;
        e.down = ev == "padconnect";
      } else if (ev == "padaxis") {
        e.kind = Kind::PadAxis;
        // The key field holds the axis index here and the button index below; Deliver casts it
        // back according to the kind.
        e.key = GamepadAxisCode(tok[2]);
        if (e.key < 0) return fail("unknown controller axis " + QuoteForLog(tok[2]) + " (leftx, lefty, rightx, righty, lefttrigger or righttrigger)");
        if (!ParseFloat(tok[3], e.value) || e.value < -1.0f || e.value > 1.0f) {
          return fail("expected an axis value from -1 to 1, got " + QuoteForLog(tok[3]));
        }
      } else {
        e.kind = Kind::PadButton;
        e.key = GamepadButtonCode(tok[2]);
        if (e.key < 0) return fail("unknown controller button " + QuoteForLog(tok[2]) + " (a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft or dpright)");
        e.down = ev != "padup";
        e.releaseNextFrame = ev == "pad";
      }
    } else if (ev == "hover" || ev == "unhover" || ev == "reset" || ev == "end") {
      bool hover = ev == "hover";
      if (tok.size() != (hover ? 4u : 2u)) return fail(hover ? "expected \"hover X Y\"" : "expected nothing after \"" + ev + "\"");
      if (hover) {
        bool pixelsX = false, pixelsY = false;
        if (!ParseCoordinate(tok[2], e.canvas.x, pixelsX) || !ParseCoordinate(tok[3], e.canvas.y, pixelsY) ||
            pixelsX != pixelsY) {
          return fail("expected coordinates X Y as numbers (or both in pixels, 640px) after \"hover\"");
        }
        e.pixels = pixelsX;
      }
      e.kind = hover ? Kind::Hover : ev == "unhover" ? Kind::Unhover : ev == "reset" ? Kind::Reset : Kind::End;
      if (e.kind == Kind::End) {
        // endFrame_ is a frame number and no frame rate is known while parsing, so a time could
        // not be converted. If several end lines are given, the last one counts.
        if (e.byTime) return fail("\"end\" takes a frame number, not a time");
        endFrame_ = e.frame;
      }
    } else if (ev == "pause") {
      if (tok.size() != 3 || (tok[2] != "0" && tok[2] != "1")) return fail("expected \"pause 1\" or \"pause 0\"");
      e.kind = Kind::Pause;
      e.down = tok[2] == "1";
    } else if (ev == "screen") {
      int64_t w, h;
      if (tok.size() != 4 || !ParseInt(tok[2], w) || !ParseInt(tok[3], h) || w < 1 || h < 1 || w > 16384 || h > 16384) {
        return fail("expected \"screen WIDTH HEIGHT\" in pixels from 1 to 16384");
      }
      e.kind = Kind::Screen;
      // The size travels in the canvas field. Whole numbers up to 16384 are exact in a float, so
      // Deliver gets the same integers back.
      e.canvas = glm::vec2(static_cast<float>(w), static_cast<float>(h));
    } else if (ev == "dt") {
      if (tok.size() != 3 || !ParseFloat(tok[2], e.value) || e.value <= 0.0f || e.value > 1.0f) {
        return fail("expected \"dt SECONDS\" with a frame length above 0 and at most 1 second");
      }
      // A length belongs to one particular frame, because Feed clears it again at its next call.
      if (e.byTime) return fail("\"dt\" takes a frame number, not a time");
      e.kind = Kind::FrameTime;
      givesFrameTimes_ = true;
    } else if (ev == "text") {
      // The rest of the line after "text ", spaces kept.
      size_t at = line.find("text");
      // The first "text" in the line is the event word, as the time before it is already known to
      // be a number. Only one space after it is removed: "3 text  hi" with two spaces yields "
      // hi".
      std::string rest = line.substr(at + 4);
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r' || rest.back() == '\t')) rest.pop_back();
      if (rest.empty()) return fail("expected \"text WORDS\"");
      e.kind = Kind::Text;
      e.text = rest;
    } else {
      return fail("unknown event " + QuoteForLog(ev) + " (expected down, move, up, tap, keydown, keyup, key, text, padconnect, paddisconnect, paddown, padup, pad, padaxis, hover, unhover, reset, pause, screen, dt or end)");
    }
    // Events stay in file order and are not sorted by time; Feed depends on this order.
    events_.push_back(e);
  }
  return true;
}

int64_t InputScript::LastFrame(float fps) const {
  int64_t last = 0;
  for (const Event& e : events_) {
    int64_t f = e.byTime ? static_cast<int64_t>(std::ceil(e.seconds * fps)) : e.frame;
    last = std::max(last, f + (e.releaseNextFrame ? 1 : 0));
  }
  return last;
}

// Key, text and pad events have no position and return before the coordinate conversion. Whatever
// the switch below does not handle is a pointer event and reaches the last line.
void InputScript::Deliver(const Event& e, glm::vec2 screenSize) {
  if (e.kind == Kind::Key) {
    Input::PushKey(e.key, e.down);
    return;
  }
  if (e.kind == Kind::Text) {
    Input::PushText(e.text);
    return;
  }
  if (e.kind == Kind::PadConnect) {
    Input::PushGamepadConnected(e.pad, e.down);
    return;
  }
  if (e.kind == Kind::PadButton) {
    Input::PushGamepadButton(e.pad, static_cast<GamepadButton>(e.key), e.down);
    return;
  }
  if (e.kind == Kind::PadAxis) {
    Input::PushGamepadAxis(e.pad, static_cast<GamepadAxis>(e.key), e.value);
    return;
  }
  // screenSize is the size the caller gave to Feed, so a screen event delivered earlier in the
  // same call does not change how this position is converted.
  glm::vec2 screen = e.pixels ? e.canvas : CanvasScale::CanvasToScreen(e.canvas, screenSize);
  switch (e.kind) {
    case Kind::Hover:
      Input::PushHover(screen);
      return;
    case Kind::Unhover:
      Input::ClearHover();
      return;
    case Kind::Reset:
      Input::Reset();
      return;
    case Kind::Pause:
      if (onPause_) onPause_(e.down);
      return;
    case Kind::Screen:
      Screen::width = static_cast<int>(e.canvas.x);
      Screen::height = static_cast<int>(e.canvas.y);
      return;
    case Kind::FrameTime:
      frameSeconds_ = e.value;
      return;
    case Kind::End:
      // Nothing to push: Parse has already put the frame into endFrame_.
      return;
    default:
      break;
  }
  Input::PushPointer(static_cast<PointerEventType>(e.pointerType), e.pointerId, screen);
}

void InputScript::Feed(int64_t frame, double seconds, glm::vec2 screenSize) {
  // A frame without a dt line must read as 0 and not keep the length of the frame before.
  frameSeconds_ = 0.0f;
  std::vector<Event> releases;
  // Taking the old releases out first leaves releases_ free to collect this call's, which then
  // wait for the next one. They go out before new events, so "key a" on frames 10 and 11 arrives
  // as down, then up and down, with the final up on frame 12.
  releases.swap(releases_);
  for (const Event& r : releases) Deliver(r, screenSize);
  // Events are delivered in file order; an event waits for every earlier line.
  while (next_ < events_.size()) {
    const Event& e = events_[next_];
    // The small tolerance lets an event at 1.5s fire on its frame even if the summed seconds fall
    // a rounding error short. Comparing with <= also picks up events whose frame has already
    // passed.
    bool due = e.byTime ? e.seconds <= seconds + 1e-9 : e.frame <= frame;
    if (!due) break;
    Deliver(e, screenSize);
    if (e.releaseNextFrame) {
      Event r = e;
      r.releaseNextFrame = false;
      // The copy keeps the position, pointer id, key and pad of the press, so the release matches
      // it. Keys and pad buttons are released through down, a tap through its pointer type.
      if (r.kind == Kind::Key || r.kind == Kind::PadButton) r.down = false;
      else r.pointerType = static_cast<int>(PointerEventType::Up);
      releases_.push_back(r);
    }
    ++next_;
  }
}

}  // namespace hush
