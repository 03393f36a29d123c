// hush_levelcheck: checks level maps (assets/levels/*.tmj) the way the game reads them.
//
//   hush_levelcheck [--strict | --lenient] [--picture OUT.png] [--width PIXELS] [--cells OUT.txt] [--project FILE] MAP.tmj...
//   hush_levelcheck --watch MAP.tmj [--strict | --lenient] [--picture OUT.png] [--width PIXELS] [--project FILE]
//
// Prints "ok" and a summary per good map, or the lines that say what is wrong (the file, the
// layer, the object and the field); exits with 1 when any map fails. Besides the game's own
// rules a map keeps to the level project (hushrooms.tiled-project, found beside the map or in a
// folder above it, or given with --project): a class or a field it does not list is refused.
// Every room needs two ways out on the path grid (doors and open passages): a dead-end room
// holding a goal (start, mission point, end point, spawn area) is refused, any other dead end
// gets a "warning:" line; --strict refuses every dead end, --lenient only warns about each.
// --watch checks the map again, and draws its picture again (MAP.png beside the map unless
// --picture names one), each time the map, its tilesets or the project are saved, until stopped
// (--watch-limit N stops after N checks, for scripts). --cells writes the
// (last) map's path-finding cells as text: a line "WIDTH HEIGHT", then one line per row of
// cells from the top, '.' for a cell actors can walk on (doors counted open) and '#' for one
// they cannot; cell (x, y) from the bottom-left is centred at ((x + 0.5) / 2, (y + 0.5) / 2)
// units. --picture draws the
// (last) map whole, as the game builds it, into a PNG, with the danger mark in each dead-end
// room; a map refused only for its dead ends is still drawn (and watched maps redrawn).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/GameSorting.h"
#include "game/gameplay/LevelBuilder.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelObjectClasses.h"
#include "game/gameplay/LevelProject.h"
#include "game/gameplay/LevelRoomExits.h"
#include "game/scenes/GameTemplates.h"

namespace {

namespace fs = std::filesystem;
namespace C = LevelObjectClasses;

constexpr int kDefaultPictureWidth = 2400;
constexpr int kMaxPictureWidth = 8192;
// The danger mark drawn over a dead-end room in a picture: big enough to find on a whole plan.
constexpr float kDeadEndMarkScale = 3.0f;

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// "1 door", "3 doors".
std::string Count(size_t n, const std::string& what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// The level project a map keeps to: --project, else the one the game's --map would find.
fs::path ProjectFor(const fs::path& map, const fs::path& given) { return given.empty() ? LevelProject::FindFor(map) : given; }

// How hard dead-end rooms are held against a map.
enum class DeadEnds {
  // Every one refused: the mode layouts, where any room may be where a chase runs.
  Refuse,
  // Refused when it holds a goal; any other only warned about.
  RefuseGoalRooms,
  // Only warned about: a guided lesson walked one way and back.
  Warn,
};

// A room with one way out is a trap for whoever a monster chases into it. Holding a goal (the
// start, a mission, a spawn), where play sends the player, it is refused; a store room nobody has
// to enter may be acceptable, and is only warned about.
bool DeadEndsPass(const LevelMap& map, DeadEnds rule) {
  bool pass = true;
  for (const LevelRoomExits::Room& room : LevelRoomExits::Count(map)) {
    if (!room.DeadEnd()) continue;
    bool refused = rule == DeadEnds::Refuse || (rule == DeadEnds::RefuseGoalRooms && !room.goals.empty());
    std::printf("%s%s\n", refused ? "" : "warning: ", LevelRoomExits::DeadEndLine(map, room).c_str());
    pass = pass && !refused;
  }
  return pass;
}

// What the check made of a map: whether it can be drawn, and whether it passed.
enum class Verdict {
  // Unreadable, or against the game's rules or the project: not drawn.
  Refused,
  // Read and built as the game would, but with a dead end the rule refuses: drawn, marked.
  DeadEnd,
  Passed,
};

bool Drawable(Verdict v) { return v != Verdict::Refused; }

Verdict Check(const fs::path& path, const fs::path& projectGiven, DeadEnds deadEnds, LevelMap& map) {
  std::string text, error;
  std::string file = path.filename().string();
  if (!ReadFile(path, text)) {
    std::printf("%s: cannot be read\n", file.c_str());
    return Verdict::Refused;
  }
  fs::path folder = path.parent_path();
  auto readBeside = [folder](const std::string& relative, std::string& out) { return ReadFile(folder / relative, out); };
  if (!LevelMap::Read(text, file, map, error, readBeside)) {
    std::printf("%s\n", error.c_str());
    return Verdict::Refused;
  }
  fs::path projectFile = ProjectFor(path, projectGiven);
  if (projectFile.empty()) {
    std::printf("%s: no level project (%s) beside it, above it or with the game; give one with --project\n", file.c_str(),
                std::string(LevelProject::kFileName).c_str());
    return Verdict::Refused;
  }
  LevelProject project;
  if (!LevelProject::ReadFile(projectFile.string(), project, error)) {
    std::printf("%s\n", error.c_str());
    return Verdict::Refused;
  }
  if (std::vector<std::string> problems = project.Check(map); !problems.empty()) {
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    return Verdict::Refused;
  }
  if (!DeadEndsPass(map, deadEnds)) return Verdict::DeadEnd;
  std::vector<uint8_t> reach = map.ReachableCells();
  size_t reachable = 0;
  for (uint8_t r : reach) reachable += r;
  size_t moving = map.ObjectsOf(C::kDecoLamp).size() + map.ObjectsOf(C::kDecoFan).size() + map.ObjectsOf(C::kDecoBalloon).size();
  std::printf("ok %s: %d x %d tiles (%.0f x %.0f units), %s, %s, %s, %s, %s, %s, %s\n", file.c_str(), map.width,
              map.height, map.WorldSize().x, map.WorldSize().y, Count(map.ObjectsOf(C::kRoom).size(), "room").c_str(),
              Count(map.ObjectsOf(C::kMissionPoint).size(), "mission point").c_str(),
              Count(map.ObjectsOf(C::kDoor).size(), "door").c_str(),
              Count(map.ObjectsOf(C::kCabinet).size() + map.ObjectsOf(C::kHolepipe).size(), "hiding place").c_str(),
              Count(reachable, "walkable cell").c_str(), Count(map.ObjectsOf(C::kDoctorBoss).size(), "doctor").c_str(),
              Count(moving, "moving decoration").c_str());
  return Verdict::Passed;
}

int Picture(const LevelMap& map, const std::string& out, int width) {
  hush::Log::SetConsoleLevel(hush::LogLevel::Warning);
  hush::Engine engine;
  glm::vec2 size = map.WorldSize();
  int height = std::max(16, static_cast<int>(width * size.y / size.x));
  hush::Screen::width = width;
  hush::Screen::height = height;
  std::unique_ptr<hush::RenderDevice> device = hush::RenderDevice::CreateSoftware(width, height);
  if (!device) return 1;
  hush::RenderSystem& rs = hush::RenderSystem::Get();
  rs.SetDevice(device.get());
  GameTemplates::RegisterAll();
  LevelBuilder::Build(map, "Level");
  // Each dead-end room carries the danger mark in its middle, so a plan shows where a chase has
  // one road.
  for (const LevelRoomExits::Room& room : LevelRoomExits::Count(map)) {
    if (!room.DeadEnd()) continue;
    auto* mark = hush::GameObject::Create("DeadEndMark");
    mark->transform().SetPosition(glm::vec3(room.room->center, 0.0f));
    mark->transform().localScale = glm::vec3(kDeadEndMarkScale);
    mark->AddComponent<hush::SpriteRenderer>(hush::Sprite::Load("art/danger_mark.png"))->sortingOrder = GameSorting::kSigns;
  }
  auto* cam = hush::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition(glm::vec3(0.5f * size, 0.0f));
  auto* camera = cam->AddComponent<hush::Camera>();
  camera->orthographicSize = 0.5f * size.y;
  engine.Step(1.0f / 60.0f);
  engine.Step(1.0f / 60.0f);
  int rc = rs.SaveScreenshot(out) ? 0 : 1;
  rs.SetDevice(nullptr);
  return rc;
}

bool WriteCells(const LevelMap& map, const std::string& out) {
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  std::vector<uint8_t> walk = map.WalkableCells();
  file << map.width << " " << map.height << "\n";
  for (int y = map.height - 1; y >= 0; --y) {
    std::string row(static_cast<size_t>(map.width), '#');
    for (int x = 0; x < map.width; ++x) {
      if (walk[static_cast<size_t>(y) * map.width + x]) row[static_cast<size_t>(x)] = '.';
    }
    file << row << "\n";
  }
  if (!file) {
    std::fprintf(stderr, "hush_levelcheck: cannot write %s\n", out.c_str());
    return false;
  }
  return true;
}

}  // namespace

// The newest save among the map, the tilesets beside it and the project.
fs::file_time_type NewestSave(const fs::path& map, const fs::path& project) {
  std::error_code ec;
  fs::file_time_type newest = fs::last_write_time(map, ec);
  auto consider = [&](const fs::path& p) {
    std::error_code e;
    fs::file_time_type t = fs::last_write_time(p, e);
    if (!e && t > newest) newest = t;
  };
  for (const auto& entry : fs::directory_iterator(map.parent_path().empty() ? "." : map.parent_path(), ec)) {
    if (entry.path().extension() == ".tsj") consider(entry.path());
  }
  if (!project.empty()) consider(project);
  return newest;
}

int Watch(const fs::path& map, const fs::path& projectGiven, DeadEnds deadEnds, std::string picture, int width, long limit) {
  if (picture.empty()) picture = fs::path(map).replace_extension(".png").string();
  constexpr auto kPollInterval = std::chrono::milliseconds(250);
  fs::file_time_type seen{};
  bool first = true;
  std::printf("watching %s: checked and drawn again at each save (Ctrl+C stops)\n", map.string().c_str());
  for (long checks = 0; limit <= 0 || checks < limit;) {
    fs::file_time_type now = NewestSave(map, ProjectFor(map, projectGiven));
    if (first || now != seen) {
      // A save may still be under way: check once the files have stood still for a moment.
      if (!first) {
        std::this_thread::sleep_for(kPollInterval);
        fs::file_time_type settled = NewestSave(map, ProjectFor(map, projectGiven));
        if (settled != now) {
          seen = settled;
          continue;
        }
      }
      first = false;
      seen = now;
      ++checks;
      LevelMap checked;
      if (Drawable(Check(map, projectGiven, deadEnds, checked))) {
        if (Picture(checked, picture, width) == 0) std::printf("drew %s\n", picture.c_str());
      }
      std::fflush(stdout);
      continue;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return 0;
}

int main(int argc, char** argv) {
  std::string picture, cells;
  int width = kDefaultPictureWidth;
  std::vector<fs::path> maps;
  fs::path project;
  bool watch = false;
  DeadEnds deadEnds = DeadEnds::RefuseGoalRooms;
  long watchLimit = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--watch") {
      watch = true;
    } else if (arg == "--strict") {
      deadEnds = DeadEnds::Refuse;
    } else if (arg == "--lenient") {
      deadEnds = DeadEnds::Warn;
    } else if (arg == "--watch-limit" && i + 1 < argc) {
      watchLimit = std::atol(argv[++i]);
    } else if (arg == "--project" && i + 1 < argc) {
      project = argv[++i];
    } else if (arg == "--picture" && i + 1 < argc) {
      picture = argv[++i];
    } else if (arg == "--cells" && i + 1 < argc) {
      cells = argv[++i];
    } else if (arg == "--width" && i + 1 < argc) {
      width = std::atoi(argv[++i]);
      if (width < 64 || width > kMaxPictureWidth) {
        std::fprintf(stderr, "hush_levelcheck: --width takes 64 to %d pixels\n", kMaxPictureWidth);
        return 2;
      }
    } else if (arg == "--help" || arg.rfind("--", 0) == 0) {
      std::puts("Usage: hush_levelcheck [--strict | --lenient] [--picture OUT.png] [--width PIXELS] [--cells OUT.txt] [--project FILE] MAP.tmj...\n"
                "       hush_levelcheck --watch MAP.tmj [--strict | --lenient] [--picture OUT.png] [--width PIXELS] [--project FILE]");
      return arg == "--help" ? 0 : 2;
    } else {
      maps.emplace_back(arg);
    }
  }
  if (maps.empty()) {
    std::fprintf(stderr, "hush_levelcheck: no map given (see --help)\n");
    return 2;
  }
  if (watch) {
    if (maps.size() != 1) {
      std::fprintf(stderr, "hush_levelcheck: --watch takes one map\n");
      return 2;
    }
    return Watch(maps.front(), project, deadEnds, picture, width, watchLimit);
  }
  bool ok = true;
  LevelMap last;
  for (const fs::path& path : maps) {
    LevelMap map;
    Verdict verdict = Check(path, project, deadEnds, map);
    if (Drawable(verdict)) last = std::move(map);
    ok = ok && verdict == Verdict::Passed;
  }
  if (!picture.empty() && last.width > 0 && Picture(last, picture, width) != 0) return 1;
  if (!cells.empty() && last.width > 0 && !WriteCells(last, cells)) return 1;
  return ok ? 0 : 1;
}
