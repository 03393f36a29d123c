/*
 * Carries the starting conditions of a recorded run into its replay. HeaderLines turns the fields
 * into "name value" lines, and Read parses them back from the top of an input script, where each
 * has "# " in front. For the replay, PrepareDataFolder puts the stored values into a settings file
 * and RunClockFromStart sets the local clock going from the recorded tick. The names and value
 * formats in HeaderLines and Read must change together.
 */
#include "app/SessionRecording.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/QuoteForLog.h"
#include "engine/core/Time.h"
#include "engine/platform/InputScript.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Header lines are read only this far: a recording's header is its first few lines.
constexpr int kMaxHeaderLines = 64;

// Keeps the type of each value: the number 5 is written as 5 and the string "5" with its quotes,
// which is how Read tells them apart.
Json StoredToJson(const std::map<std::string, hush::Settings::Value>& stored) {
  Json out = Json::object();
  for (const auto& [key, value] : stored) {
    if (const int* i = std::get_if<int>(&value)) {
      out[key] = *i;
    } else {
      out[key] = std::get<std::string>(value);
    }
  }
  return out;
}

}  // namespace

// Builds made without the macro share the name "unknown", so equal names do not prove equal
// builds.
std::string SessionRecording::ThisBuild() {
#ifdef HUSH_BUILD_ID
  return HUSH_BUILD_ID;
#else
  return "unknown";
#endif
}

// The lines come without the "# " that Read looks for. An indent of -1 keeps the JSON on one line,
// and the replace handler puts a substitute character where text is not valid UTF-8, where dump
// would otherwise throw.
std::vector<std::string> SessionRecording::HeaderLines() const {
  // Stored strings may hold anything; JSON keeps every byte of them on one line.
  return {"build " + build,
          "seed " + seed,
          "size " + size,
          "options " + Json(options).dump(-1, ' ', false, Json::error_handler_t::replace),
          "stored " + StoredToJson(stored).dump(-1, ' ', false, Json::error_handler_t::replace),
          "clock " + std::to_string(clockTicks)};
}

// False has two meanings, told apart by error: unset, the file could not be read or has another
// first line; set, a header line was malformed. Fields without a line keep what out held before,
// and after an error out may be partly filled.
bool SessionRecording::Read(const std::string& path, SessionRecording& out, bool& error) {
  error = false;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line) || line != hush::InputScript::kRecordingFirstLine) return false;
  auto fail = [&](int lineNo, const std::string& what) {
    hush::Log::Error("Recording " + path + " line " + std::to_string(lineNo) + ": " + what);
    error = true;
    return false;
  };
  // Counting starts at 2 because the first line is already read. The first line without "# " ends
  // the header, and names not known here are passed over.
  for (int lineNo = 2; lineNo <= kMaxHeaderLines && std::getline(in, line); ++lineNo) {
    if (!line.starts_with("# ")) break;
    std::string_view rest = std::string_view(line).substr(2);
    // "# seed 42" gives the name "seed" and the value "42". Without a space the whole rest is the
    // name and the value is empty.
    size_t space = rest.find(' ');
    std::string name(rest.substr(0, space));
    std::string value(space == std::string_view::npos ? "" : rest.substr(space + 1));
    if (name == "build") {
      out.build = value;
    } else if (name == "seed") {
      out.seed = value;
    } else if (name == "size") {
      out.size = value;
    } else if (name == "clock") {
      char* end = nullptr;
      out.clockTicks = std::strtoll(value.c_str(), &end, 10);
      // Reaching the terminator shows that the whole value was a number; an empty value would
      // reach it too, hence the separate test.
      if (value.empty() || *end != '\0') return fail(lineNo, "expected \"clock TICKS\", a whole number");
    } else if (name == "options" || name == "stored") {
      // With exceptions off, malformed JSON gives a discarded value that is neither array nor
      // object, so the type checks below refuse it as well.
      Json parsed = Json::parse(value, nullptr, false);
      if (name == "options") {
        if (!parsed.is_array()) return fail(lineNo, "expected \"options\" and a JSON list of arguments");
        out.options.clear();
        for (const Json& a : parsed) {
          if (!a.is_string()) return fail(lineNo, "expected \"options\" and a JSON list of arguments");
          out.options.push_back(a.get<std::string>());
        }
      } else {
        if (!parsed.is_object()) return fail(lineNo, "expected \"stored\" and a JSON object of stored values");
        out.stored.clear();
        for (const auto& [key, v] : parsed.items()) {
          if (v.is_number_integer()) {
            out.stored[key] = v.get<int>();
          } else if (v.is_string()) {
            out.stored[key] = v.get<std::string>();
          } else {
            return fail(lineNo, "stored value " + hush::QuoteForLog(key) + " is neither a whole number nor a string");
          }
        }
      }
    }
  }
  return true;
}

bool SessionRecording::PrepareDataFolder(std::string& dir, bool& scratch) const {
  scratch = dir.empty();
  std::error_code ec;
  if (scratch) {
    // A replay never plays on the player's own progress: it gets a folder of its own.
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "hushrooms-replay-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the name of the folder it
    // made.
    if (!mkdtemp(pattern.data())) {
      hush::Log::Error("Replay: cannot make a data folder under " + base.string());
      return false;
    }
    dir = pattern;
  }
  fs::path file = fs::path(dir) / "settings.json";
  // An existing settings file is never overwritten; differing values only bring a warning and the
  // replay goes ahead.
  if (fs::exists(file, ec)) {
    std::map<std::string, hush::Settings::Value> own;
    std::string error;
    hush::Settings::ReadFile(file, own, error);
    if (own != stored) {
      hush::Log::Warning("Replay: the data folder " + dir +
                         " holds stored values of its own, not the recording's; the replay may drift");
    }
    return true;
  }
  std::string error;
  if (!hush::Settings::WriteFile(file, stored, false, &error)) {
    hush::Log::Error("Replay: cannot write the recorded stored values to " + file.string() + ": " + error);
    return false;
  }
  return true;
}

// Deletes the folder with all its contents, so call it only when PrepareDataFolder set scratch.
// Failure is ignored.
void SessionRecording::RemoveScratchFolder(const std::string& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void SessionRecording::RunClockFromStart() const {
  // The source captures a copy, not this object, so it keeps working after the recording is gone.
  int64_t start = clockTicks;
  hush::LocalClock::SetSource([start] {
    return start + static_cast<int64_t>(hush::Time::unscaledTimeAsDouble * hush::LocalClock::kTicksPerSecond);
  });
}
