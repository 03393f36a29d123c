// A scripted sequence of starts on one data folder, each on a damaged or failing disk: a
// wrong-typed value, an unreadable file, a corrupt file, a full disk, a wrapped number. After
// each start the disk mends and the store is reopened; every value that could still be
// recovered before the start (the readable values of the main file, the backup's for the
// ones it lost; the backup's for a corrupt file; and what the run itself granted when a later
// save could keep it) must read back. The figure is how many did not.
#include "bench/core/SettingsLoss.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using namespace hush;
namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, Settings::Value>;

int64_t fakeTicks = 639'028'656'000'000'000;

// One frame of play: the clock moves on and the end-of-frame save runs.
void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    fakeTicks += LocalClock::kTicksPerSecond / 60;
    Settings::SaveIfChanged();
  }
}

// A run of the game: two changes the player earns, each saved at the end of its frame.
void Play() {
  Settings::SetInt("Data_coin_value", Settings::GetInt("Data_coin_value") + 10);
  Frames(1);
  Settings::SetInt("LastOpenGameDat", Settings::GetInt("LastOpenGameDat") + 1);
  Frames(1);
}

// What that run should leave, counted from what was stored before it, not from what the run
// happened to read.
void AddGrants(Values& values) {
  values["Data_coin_value"] = std::get<int>(values["Data_coin_value"]) + 10;
  values["LastOpenGameDat"] = std::get<int>(values["LastOpenGameDat"]) + 1;
}

int Lost(const Values& expected) {
  int lost = 0;
  for (auto& [key, v] : expected) {
    auto it = Settings::Values().find(key);
    if (it == Settings::Values().end() || it->second != v) ++lost;
  }
  return lost;
}

void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

std::string Json(const Values& values, const std::string& coinsAs) {
  std::string out = "{";
  for (auto& [key, v] : values) {
    std::string text = std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v))
                                                      : "\"" + std::get<std::string>(v) + "\"";
    if (key == "Data_coin_value" && !coinsAs.empty()) text = coinsAs;
    out += (out.size() > 1 ? ", \"" : "\"") + key + "\": " + text;
  }
  return out + "}";
}

Values ReadBack(const fs::path& file) {
  Values values;
  std::string error;
  Settings::ReadFile(file, values, error);
  return values;
}

}  // namespace

int SettingsValuesLost() {
  const fs::path dir = fs::temp_directory_path() / ("hush-loss-" + std::to_string(::getpid()));
  const fs::path main = dir / "settings.json";
  fs::remove_all(dir);
  LocalClock::SetSource([] { return fakeTicks; });
  LogCapture quiet;  // the damaged starts log, as they should; the figure is what matters

  Values stored = {{"Data_coin_value", 500},  {"Data_score_value", 40},   {"Data_crystal_value", 7},
                   {"IsMusic", 0},            {"IsVfx", 1},               {"IsTuto", 1},
                   {"ModeBabyBirdRescue", 1}, {"ModeBabyBirdRescue_win", 3}, {"SkinIdIsSelected", 2},
                   {"SkinIdIsUnlock2", 1},    {"LastOpenGame", "639028656000000000"}, {"LastOpenGameDat", 5}};
  Settings::Open(dir);
  for (auto& [key, v] : stored) {
    if (std::holds_alternative<int>(v)) Settings::SetInt(key, std::get<int>(v));
    else Settings::SetString(key, std::get<std::string>(v));
  }
  Settings::Save();
  Settings::Save();  // main and backup agree
  Settings::Close();

  struct Start {
    const char* name;
    void (*damage)(const fs::path& main, const Values& stored);
    Settings::FaultHook fault;
    bool savesDuringRun;  // whether what the run grants can reach the disk
  };
  auto failRead = [](std::string_view op, const fs::path& p) { return op == "read" && p.filename() == "settings.json" ? EACCES : 0; };
  // The disk is full for the first two seconds of the run, then space frees up.
  auto fullDisk = [](std::string_view op, const fs::path&) {
    static int64_t until = 0;
    if (until == 0) until = fakeTicks + 2 * LocalClock::kTicksPerSecond;
    return op == "write" && fakeTicks < until ? ENOSPC : 0;
  };
  const Start starts[] = {
      {"whole number written as 510.0", [](const fs::path& m, const Values& v) { WriteText(m, Json(v, std::to_string(std::get<int>(v.at("Data_coin_value"))) + ".0")); }, nullptr, true},
      {"coins of the wrong type", [](const fs::path& m, const Values& v) { WriteText(m, Json(v, "true")); }, nullptr, true},
      {"coins past the range", [](const fs::path& m, const Values& v) { WriteText(m, Json(v, "18446744073709551515")); }, nullptr, true},
      {"unreadable file", nullptr, failRead, false},
      {"corrupt file", [](const fs::path& m, const Values&) {
         std::string text = Json(ReadBack(m), "");
         WriteText(m, text.substr(0, text.size() / 2));
       }, nullptr, true},
      {"full disk", nullptr, fullDisk, true},
  };
  int lost = 0;
  for (const Start& s : starts) {
    // What may be recovered: the main file's values, except after corruption, when the
    // backup is all there is.
    const Values before = s.damage && std::string(s.name) == "corrupt file" ? ReadBack(fs::path(main) += ".bak") : ReadBack(main);
    if (s.damage) s.damage(main, before);
    Settings::SetFaultHook(s.fault);
    Settings::Open(dir);
    Values expected = before;
    Play();
    Frames(5 * 60);  // long enough for a retry to come round
    Settings::Flush();  // quit
    Settings::Close();
    Settings::SetFaultHook(nullptr);
    if (s.savesDuringRun) AddGrants(expected);
    Settings::Open(dir);
    const int n = Lost(expected);
    Settings::Close();
    std::printf("hostile start \"%s\": %d of %zu stored values lost\n", s.name, n, expected.size());
    lost += n;
  }
  LocalClock::SetSource(nullptr);
  fs::remove_all(dir);
  return lost;
}
