/*
 * Turns the program's arguments into a GameOptions and refuses the first thing that does not fit.
 * One table, kRows, drives it: Parse looks up each argument there, works out the value it takes
 * and hands it to the row's function, which writes into the options and returns an empty string or
 * the refusal. Rules between options wait until the whole line is read, so the order in which
 * options are typed does not matter to them. The help text and the filter that picks a recording's
 * world options read the same table, so a row's name and value kind must suit them too.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "app/OptionChecks.h"

namespace CommandLine {
namespace {

// More modes than the menu could ever show; the menu itself says which exist.
constexpr long long kMaxPlayMode = 99;
// Runs one --autoplay may play: a day and more of play at a minute a run.
constexpr long long kMaxAutoplayRuns = 100000;
// Sides of a window or headless frame, in pixels.
constexpr long long kMinSidePixels = 16;
constexpr long long kMaxSidePixels = 16384;

// Applies an option's value (empty for a flag); returns "" or the one line that refuses it.
using Apply = std::string (*)(GameOptions&, std::string_view value);

// Decides whether the next argument belongs to the option: Value consumes it whatever it looks
// like, MaybeValue only when it does not start with a dash, Nothing leaves it to be read as an
// option.
enum class Takes { Nothing, Value, MaybeValue };

struct OptionRow {
  // Compared whole with the argument, dashes included, so "--seed=5" does not match "--seed".
  const char* name;
  // Null for a flag, which makes PrintHelp show the name alone.
  const char* valueName;  // as --help shows it ("N", "FILE", "[SAMPLE]")
  Takes takes;
  const char* help;  // lines after the first are indented under it
  Apply apply;
};

// Tail of a refusal, to be appended straight to the text before it because it brings its own comma
// and space.
std::string Got(std::string_view value) { return ", got " + OptionChecks::Quote(value); }

// A whole number option: the refusal names the range and what was given.
template <typename T>
std::string Whole(std::string_view value, long long min, long long max, const std::string& refusal, T& out) {
  long long n;
  // The cast below is reached only for a number inside min and max, so the caller must choose
  // limits that T can hold. On a refusal out keeps its old value.
  if (!OptionChecks::ParseWhole(value, min, max, n)) return refusal + Got(value);
  out = static_cast<T>(n);
  return "";
}

// Splits at the first 'x': "1280x720" gives "1280" and "720". A second 'x' stays in the height
// part, so "10x20x30" fails as a whole number. Width and height are written only once both have
// passed, so a bad height never leaves a new width behind.
bool ParseSize(std::string_view text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  long long w, h;
  if (!OptionChecks::ParseWhole(text.substr(0, x), kMinSidePixels, kMaxSidePixels, w) ||
      !OptionChecks::ParseWhole(text.substr(x + 1), kMinSidePixels, kMaxSidePixels, h)) {
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Rows appear in --help in this order. The functions capture nothing, which lets them convert to
// the plain pointer Apply; one that returns a literal "" must spell out its std::string return
// type, or it would be deduced as const char* and not convert.
const OptionRow kRows[] = {
    {"--headless", nullptr, Takes::Nothing, "run without a window, display or sound card",
     [](GameOptions& o, std::string_view) -> std::string {
       o.app.headless = true;
       return "";
     }},
    {"--frames", "N", Takes::Value,
     "stop after N frames, 0 to 20736000 (headless default: 600, or past\n"
     "the input script's last event)",
     [](GameOptions& o, std::string_view v) {
       return Whole(v, 0, OptionChecks::kMaxFrames,
                    "--frames takes a whole number of frames from 0 to " + std::to_string(OptionChecks::kMaxFrames),
                    o.app.frames);
     }},
    {"--seed", "S", Takes::Value, "seed the random source (reproducible runs)",
     [](GameOptions& o, std::string_view v) -> std::string {
       // Zero is a valid seed, so the separate seeded flag is what tells "--seed 0" from no seed
       // at all.
       if (!OptionChecks::ParseSeed(v, o.seed)) return "--seed takes a whole number from -2^63 to 2^64 - 1" + Got(v);
       o.seeded = true;
       return "";
     }},
    {"--data-dir", "DIR", Takes::Value, "keep the stored settings in DIR instead of the user data folder",
     [](GameOptions& o, std::string_view v) {
       // The path is stored before the check, so dataDir holds it even when the option is refused;
       // options are complete only when Parse returns Run.
       o.dataDir = std::string(v);
       return OptionChecks::DataDirProblem(v);
     }},
    {"--screenshot", "PATH", Takes::Value, "write the last frame as a PNG (drawn by the software renderer)",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.app.screenshotPath = std::string(v);
       return "";
     }},
    {"--input-script", "FILE", Takes::Value,
     "replay timed pointer and key events (format: engine/platform/InputScript.h),\n"
     "or a recording made with --record, with the seed, size, options and stored\n"
     "values it was made with",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.app.inputScriptPath = std::string(v);
       return "";
     }},
    {"--record", "FILE", Takes::Value,
     "write the session as it is played to FILE, an input script that\n"
     "--input-script replays to the same world on the same build",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.recordPath = std::string(v);
       return "";
     }},
    {"--autoplay", "N", Takes::Value,
     "a bot plays N runs through the stick, the use button and taps, as a\n"
     "person would, cycling through the open modes (or mode --play N),\n"
     "then prints one line per mode; headless it plays as fast as it can",
     [](GameOptions& o, std::string_view v) {
       return Whole(v, 1, kMaxAutoplayRuns, "--autoplay takes a number of runs from 1 to " + std::to_string(kMaxAutoplayRuns),
                    o.autoplayRuns);
     }},
    {"--report", "FILE", Takes::Value,
     "with --autoplay: write the runs, the per-mode figures and the coin\n"
     "and crystal ledger as JSON",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.reportPath = std::string(v);
       return "";
     }},
    {"--heatmap", "FILE.png", Takes::Value,
     "with --autoplay: draw every layout played with where characters\n"
     "were caught",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.heatmapPath = std::string(v);
       return "";
     }},
    {"--play", "N", Takes::Value,
     "start mode N of the mode catalogue once the menu shows, as a tap on\n"
     "its menu card would (0 = the first mode)",
     [](GameOptions& o, std::string_view v) {
       // Mode 0 is a real choice; the default of -1 in GameOptions lies outside the accepted range
       // and so still means that no mode was asked for.
       return Whole(v, 0, kMaxPlayMode,
                    "--play takes a mode number from 0 to " + std::to_string(kMaxPlayMode) + " (as the main menu counts)",
                    o.playMode);
     }},
    {"--map", "FILE.tmj", Takes::Value,
     "play this Tiled map as the level of the mode --play N starts (default:\n"
     "the first); it is checked first, and a map that fails does not start;\n"
     "F5 in the window reads it again",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.mapPath = std::string(v);
       return "";
     }},
    {"--state-out", "FILE", Takes::Value,
     "write a JSON snapshot of the game when the run ends (format:\n"
     "game/scenes/StateSnapshot.h)",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.stateOut = std::string(v);
       return "";
     }},
    {"--open", "PANEL", Takes::Value,
     "open a popup panel over the main menu: a panel name such as\n"
     "PanelSetting or PanelLose, a level screen (UIWin, UILose,\n"
     "UITransitionScreen), or task:N for mission task panel N",
     [](GameOptions& o, std::string_view v) -> std::string {
       o.openPanel = std::string(v);
       return "";
     }},
    {"--offline", nullptr, Takes::Nothing,
     "act as a device without a network connection (headless runs\n"
     "are otherwise online)",
     [](GameOptions& o, std::string_view) -> std::string {
       o.offline = true;
       return "";
     }},
    {"--lang", "CODE", Takes::Value,
     "play in a language without storing it: en, es, pt-BR, or pseudo (every\n"
     "text a third longer, accented and bracketed)",
     [](GameOptions& o, std::string_view v) -> std::string {
       // The catalogues the game ships (Texts::Languages) and the pseudo language.
       static constexpr std::string_view kLanguages[] = {"en", "es", "pt-BR", "pseudo"};
       // The match is exact and case counts: "pt-BR" passes, "pt-br" is refused. A new language
       // has to be added to this list, to the refusal below it and to the row's help text.
       if (std::find(std::begin(kLanguages), std::end(kLanguages), v) == std::end(kLanguages)) {
         return "--lang takes en, es, pt-BR or pseudo" + Got(v);
       }
       o.language = std::string(v);
       return "";
     }},
    {"--ads", "MODE", Takes::Value, "ad fill of the local ad network: always, never or flaky",
     [](GameOptions& o, std::string_view v) -> std::string {
       // ParseAdFill both checks the word and stores the result in o.ads.fill; its return value
       // only picks between acceptance and the refusal.
       return hush::ParseAdFill(std::string(v), o.ads.fill) ? "" : "--ads takes always, never or flaky" + Got(v);
     }},
    {"--size", "WxH", Takes::Value, "window or headless frame size in pixels (default 1280x720)",
     [](GameOptions& o, std::string_view v) -> std::string {
       // sizeGiven records that the size came from the command line, which the numbers alone
       // cannot tell when they equal the defaults.
       if (!ParseSize(v, o.app.width, o.app.height)) return "--size takes WIDTHxHEIGHT in pixels, such as 1280x720" + Got(v);
       o.app.sizeGiven = true;
       return "";
     }},
    {"--no-vsync", nullptr, Takes::Nothing,
     "do not wait for the display, and draw as many frames as the\n"
     "machine can (window; --fps caps them again)",
     [](GameOptions& o, std::string_view) -> std::string {
       o.app.vsync = false;
       return "";
     }},
    {"--fps", "N", Takes::Value,
     "at most N frames per second, 1 to 1000, or 0 for no cap\n"
     "(window; default 60)",
     [](GameOptions& o, std::string_view v) {
       return Whole(v, 0, 1000, "--fps takes frames per second from 1 to 1000, or 0 for no cap", o.app.frameCap);
     }},
    {"--sandbox", "[SAMPLE]", Takes::MaybeValue, "the engine samples instead of the game (one sample by name)",
     [](GameOptions& o, std::string_view v) -> std::string {
       // The value is empty when no sample name followed, so sandbox carries the request itself
       // and an empty sandboxSample means none was named.
       o.sandbox = true;
       o.sandboxSample = std::string(v);
       return "";
     }},
};

// Options that only make sense together, checked once every option is read.
std::string Combinations(const GameOptions& o) {
  // An option counts as given when its field differs from its default. This works for --autoplay
  // because its smallest accepted value is 1, leaving 0 to mean absent; a path given as an empty
  // string counts as absent too.
  if ((!o.reportPath.empty() || !o.heatmapPath.empty()) && o.autoplayRuns == 0) {
    return "--report and --heatmap go with --autoplay N";
  }
  if (o.autoplayRuns > 0 && !o.openPanel.empty()) return "--autoplay plays from the menu; it does not go with --open";
  if (!o.recordPath.empty() && o.autoplayRuns > 0) return "--record keeps a person's session; it does not go with --autoplay";
  if (!o.recordPath.empty() && o.recordPath == o.app.inputScriptPath) {
    return "--record would write over the --input-script it replays";
  }
  if (!o.mapPath.empty() && o.sandbox) return "--map plays a level of the game; it does not go with --sandbox";
  return "";
}

// Returns a pointer into the static table, valid for the whole run, or null for a name it does not
// hold. --help and -h have no row, so Parse must deal with them before it looks here.
const OptionRow* Find(std::string_view name) {
  for (const OptionRow& row : kRows) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The text goes through "%s" rather than serving as the format, so a percent sign in a quoted
// value is printed as it stands.
Outcome Refuse(const std::string& line) {
  std::fprintf(stderr, "hushrooms: %s\n", line.c_str());
  return Outcome::Refused;
}

}  // namespace

// Works from left to right and stops at the first refusal or request for help, so "--help" after a
// bad option is not reached. A repeated option simply applies again: "--fps 30 --fps 60" ends with
// 60. Nothing resets out first, and after Help or Refused it may hold the options read so far.
Outcome Parse(const std::vector<std::string>& args, GameOptions& out) {
  const size_t count = args.size();
  for (size_t i = 0; i < count; ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp(stdout);
      return Outcome::Help;
    }
    const OptionRow* row = Find(arg);
    if (!row) return Refuse("unknown option " + OptionChecks::Quote(arg) + " (see --help)");
    std::string_view value;
    // A required value may begin with a dash, which is what lets "--seed -5" work. For an optional
    // one the dash decides: "--sandbox --fps 30" leaves the sample empty and reads --fps as the
    // next option.
    if (row->takes == Takes::Value) {
      if (i + 1 >= count) return Refuse(std::string(row->name) + " needs a value (see --help)");
      value = args[++i];
    } else if (row->takes == Takes::MaybeValue && i + 1 < count && !args[i + 1].starts_with('-')) {
      value = args[++i];
    }
    // The value is a view into args, so a row that keeps text has to copy it into a std::string.
    if (std::string refusal = row->apply(out, value); !refusal.empty()) return Refuse(refusal);
  }
  if (std::string refusal = Combinations(out); !refusal.empty()) return Refuse(refusal);
  return Outcome::Run;
}

// Walks the arguments as Parse does but applies and checks nothing, so it expects a line that
// Parse has accepted. For example "--seed 7 --fps 30 --offline" gives "--seed", "7", "--offline".
std::vector<std::string> WorldArguments(const std::vector<std::string>& args) {
  // The names listed here are flags or take a required value. The loop below does not handle an
  // optional value, so a MaybeValue option added here would lose its value.
  static constexpr std::string_view kWorld[] = {"--seed", "--size", "--play", "--map", "--open", "--offline", "--ads"};
  std::vector<std::string> kept;
  for (size_t i = 0; i < args.size(); ++i) {
    const OptionRow* row = Find(args[i]);
    // Passes over text without a row, such as the sample name after --sandbox, which is not
    // consumed as a value here.
    if (!row) continue;
    bool world = std::find(std::begin(kWorld), std::end(kWorld), args[i]) != std::end(kWorld);
    bool takesValue = row->takes == Takes::Value && i + 1 < args.size();
    if (world) kept.push_back(args[i]);
    // The value is stepped over even when its option is not kept; otherwise a file named
    // "--offline" after --report would be taken for the option.
    if (takesValue) {
      ++i;
      if (world) kept.push_back(args[i]);
    }
  }
  return kept;
}

void PrintHelp(std::FILE* to) {
  std::fputs("Usage: hushrooms [options]\n", to);
  static constexpr size_t kHelpColumn = 23;
  auto line = [to](std::string left, std::string_view text) {
    // Pads to the help column, but leaves at least one space when the left part is too long: "
    // --seed S" has 10 characters and grows to 23, while one of 30 would become 31.
    left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
    // The text is a slice of a longer string without a terminator at its end, so its length has to
    // be passed along.
    std::fprintf(to, "%s%.*s\n", left.c_str(), static_cast<int>(text.size()), text.data());
  };
  line("  --help", "show this help");
  for (const OptionRow& row : kRows) {
    std::string left = std::string("  ") + row.name + (row.valueName ? std::string(" ") + row.valueName : "");
    std::string_view help = row.help;
    bool first = true;
    // Prints one line per piece between newlines, with the option's name only on the first. A row
    // with empty help would print nothing, not even its name.
    while (!help.empty()) {
      size_t end = help.find('\n');
      line(first ? left : "", help.substr(0, end));
      first = false;
      help = end == std::string_view::npos ? std::string_view{} : help.substr(end + 1);
    }
  }
}

}  // namespace CommandLine
