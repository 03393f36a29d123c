/*
 * Turns the input records that Input passes to a callback into script lines, each led by the
 * number of the current frame. Open writes the header and installs the callback, which lets
 * records through only between BeginFrame and EndInput. EndInput then adds the screen size if it
 * changed and the frame's length, and EndFrame pushes the lines out to disk. Close takes the
 * callback away before it writes the end line, since the callback holds a pointer to this object.
 * Once a flush has failed at the end of a frame, failed_ stays set and further lines are dropped.
 */
#include "engine/platform/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/InputScript.h"

namespace hush {
namespace {

// Nine significant digits give a float back bit for bit, so a replayed finger lands exactly
// where the recorded one did.
std::string Exact(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string Pixels(glm::vec2 p) { return Exact(p.x) + "px " + Exact(p.y) + "px"; }

// A finger pressed at (640, 360) with id 0 becomes "down 640px 360px 0". Positions carry the px
// suffix so that the replay skips the canvas conversion.
std::string Describe(const InputRecord& r) {
  using K = InputRecord::Kind;
  switch (r.kind) {
    case K::Pointer: {
      const char* verb = r.pointer == PointerEventType::Down ? "down" : r.pointer == PointerEventType::Move ? "move" : "up";
      return std::string(verb) + " " + Pixels(r.position) + " " + std::to_string(r.id);
    }
    case K::Key:
      return std::string(r.down ? "keydown " : "keyup ") + InputScript::KeyName(r.id);
    case K::Text: {
      // A line holds one text event; a line break typed into a text field cannot be written.
      std::string text(r.text);
      for (char& c : text) {
        // The parser cuts a line at '#', and a line break would start a new line without a frame
        // number.
        if (c == '\n' || c == '\r' || c == '#') c = ' ';
      }
      return "text " + text;
    }
    case K::PadConnect:
      return std::string(r.down ? "padconnect " : "paddisconnect ") + std::to_string(r.id);
    case K::PadButton:
      return std::string(r.down ? "paddown " : "padup ") + std::string(InputScript::GamepadButtonName(r.control)) + " " +
             std::to_string(r.id);
    case K::PadAxis:
      return "padaxis " + std::string(InputScript::GamepadAxisName(r.control)) + " " + Exact(r.value) + " " +
             std::to_string(r.id);
    case K::Hover:
      return "hover " + Pixels(r.position);
    case K::Unhover:
      return "unhover";
    case K::Reset:
      return "reset";
  }
  return "";
}

}  // namespace

InputRecorder::~InputRecorder() {
  if (file_) Close();
}

bool InputRecorder::Open(const std::string& path, const std::vector<std::string>& header) {
  // If this fails, file_ stays null, which turns BeginFrame, EndInput and Close into no-ops.
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    Log::Error("--record: cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  path_ = path;
  failed_ = false;
  Line(std::string(InputScript::kRecordingFirstLine));
  for (const std::string& h : header) Line("# " + h);
  std::fflush(file_);
  Input::SetRecorder([this](const InputRecord& r) {
    if (!listening_) return;
    std::string text = Describe(r);
    // An empty Text record comes out as the five characters "text ", which the parser refuses as
    // having no words, so it is not written.
    if (!text.empty() && (r.kind != InputRecord::Kind::Text || text.size() > 5)) {
      Line(std::to_string(frame_) + " " + text);
    }
  });
  return true;
}

void InputRecorder::BeginFrame(int64_t frame) {
  if (!file_) return;
  frame_ = frame;
  listening_ = true;
}

void InputRecorder::EndInput(float seconds, glm::ivec2 screen) {
  if (!file_) return;
  listening_ = false;
  // screen_ starts at 0 by 0, so the first frame with a real size writes a screen line; later ones
  // do so only after a resize.
  if (screen != screen_) {
    screen_ = screen;
    Line(std::to_string(frame_) + " screen " + std::to_string(screen.x) + " " + std::to_string(screen.y));
  }
  Line(std::to_string(frame_) + " dt " + Exact(seconds));
}

void InputRecorder::Pause(bool paused) {
  if (file_ && listening_) Line(std::to_string(frame_) + " pause " + (paused ? "1" : "0"));
}

void InputRecorder::EndFrame() {
  listening_ = false;
  // The failed_ test keeps the error to one message, however many later flushes fail.
  if (file_ && std::fflush(file_) != 0 && !failed_) {
    failed_ = true;
    Log::Error("--record: cannot write " + path_ + ": " + std::strerror(errno) + "; the recording stops here");
  }
}

bool InputRecorder::Close() {
  if (!file_) return true;
  Input::SetRecorder({});
  listening_ = false;
  Line(std::to_string(frame_) + " end");
  bool ok = std::fflush(file_) == 0 && !failed_;
  // fclose stands first in the expression so that the file is closed even when ok is already
  // false.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (!ok && !failed_) Log::Error("--record: cannot write " + path_ + ": " + std::strerror(errno));
  return ok;
}

// Needs an open file_: the callers check it, or run only while listening_ is set, which BeginFrame
// does only with a file open.
void InputRecorder::Line(const std::string& text) {
  if (failed_) return;
  std::fputs(text.c_str(), file_);
  std::fputc('\n', file_);
}

}  // namespace hush
