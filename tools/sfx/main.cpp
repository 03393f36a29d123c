// Renders the game's sound effects and music from JSON recipes into Ogg Vorbis files.
//   hush_sfx --out DIR [--report FILE] recipe.json...
// Each recipe is "kind": "effect" (one to three short variants, loudness-matched) or
// "kind": "song" (one seamless music loop). Prints one line of figures per clip.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sfx/EffectRecipe.h"
#include "tools/sfx/Master.h"
#include "tools/sfx/OggWriter.h"
#include "tools/sfx/SongRecipe.h"

namespace {

// Vorbis qualities: effects are short and bright, so they keep more bits; a loop is the bulk of
// the download and plays under everything else. A chase stem is drums and a drone over the loop.
constexpr float kEffectQuality = 0.4f;
constexpr float kLoopQuality = 0.1f;
constexpr float kChaseQuality = 0.0f;

// A stream serial from the clip's name: the same recipe writes the same bytes on every build.
int SerialOf(const std::string& stem) {
  uint32_t h = 2166136261u;
  for (char c : stem) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(h & 0x7FFFFFFF);
}

// An empty error means success. After a failed write, lines may still hold the clips finished
// before it.
struct Result {
  std::string recipe;
  std::string error;
  std::vector<std::string> lines;
};

// Keeps the extension: "recipes/door.json" gives "door.json".
std::string Stem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Result RenderOne(const std::string& path, const std::string& outDir) {
  Result res{path, {}, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    res.error = "cannot read the file";
    return res;
  }
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json recipe = nlohmann::json::parse(text.str(), nullptr, false);
  if (recipe.is_discarded() || !recipe.is_object()) {
    res.error = "not a JSON object";
    return res;
  }
  const std::string kind = recipe.value("kind", "");
  std::vector<sfx::RenderedClip> clips;
  bool ok = false;
  if (kind == "effect") {
    ok = sfx::RenderEffect(recipe, clips, res.error);
  } else if (kind == "song") {
    ok = sfx::RenderSong(recipe, clips, res.error);
  } else {
    res.error = "field 'kind': expected \"effect\" or \"song\"";
  }
  if (!ok) return res;
  for (const auto& clip : clips) {
    const std::string file = outDir + "/" + clip.stem + ".ogg";
    const bool chase = clip.stem.ends_with("_chase");
    const float quality = kind == "effect" ? kEffectQuality : chase ? kChaseQuality : kLoopQuality;
    if (!sfx::WriteOgg(file, clip.samples, clip.channels, quality, SerialOf(clip.stem), res.error)) return res;
    sfx::Buffer middle = clip.samples;
    if (clip.channels == 2) {
      middle.resize(clip.samples.size() / 2);
      for (size_t i = 0; i < middle.size(); ++i) middle[i] = 0.5f * (clip.samples[2 * i] + clip.samples[2 * i + 1]);
    }
    const sfx::Loudness l = sfx::Measure(middle);
    char line[256];
    std::snprintf(line, sizeof line, "%-28s %-6s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS  momentary %6.1f dB",
                  clip.stem.c_str(), kind.c_str(), l.seconds, l.peakDb, l.rmsDb, l.momentaryDb);
    res.lines.push_back(line);
  }
  return res;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, reportPath;
  std::vector<std::string> recipes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (arg == "--report" && i + 1 < argc) {
      reportPath = argv[++i];
    } else if (arg == "--help") {
      std::puts("usage: hush_sfx --out DIR [--report FILE] recipe.json...");
      return 0;
    } else {
      recipes.push_back(arg);
    }
  }
  if (outDir.empty() || recipes.empty()) {
    std::fputs("usage: hush_sfx --out DIR [--report FILE] recipe.json...\n", stderr);
    return 2;
  }

  // Recipes are independent: spread them over the cores, longest (songs) first is not worth
  // sorting for; the pool just takes the next file.
  std::vector<Result> results(recipes.size());
  // Each fetch-and-increment hands an index to exactly one worker, so no two threads write the
  // same slot of results and no lock is needed. The vector already has its full size and does not
  // reallocate meanwhile.
  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0 when the count is unknown; the outer max then still gives
  // one worker. With 16 cores the min gives 4.
  const unsigned workers = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 4));
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&] {
      for (size_t i = next++; i < recipes.size(); i = next++) results[i] = RenderOne(recipes[i], outDir);
    });
  }
  // Joining comes before results is read, because the workers write to it until they end.
  for (auto& t : pool) t.join();

  int failures = 0;
  std::string report;
  // Goes through recipes in command-line order, whichever finished first, so the report order is
  // stable. A failed recipe adds no lines, even for clips it had already written.
  for (const Result& r : results) {
    if (!r.error.empty()) {
      std::fprintf(stderr, "hush_sfx: %s: %s\n", Stem(r.recipe).c_str(), r.error.c_str());
      ++failures;
      continue;
    }
    for (const auto& line : r.lines) report += line + "\n";
  }
  std::fputs(report.c_str(), stdout);
  if (!reportPath.empty()) {
    std::ofstream rep(reportPath);
    rep << report;
  }
  // One failed recipe is enough for exit code 1, though the others are still rendered and
  // reported; 2 is kept for wrong usage.
  return failures == 0 ? 0 : 1;
}
