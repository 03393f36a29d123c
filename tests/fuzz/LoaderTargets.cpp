// One fuzz entry point per loader, chosen at build time by HUSH_FUZZ_TARGET. Each must take any
// bytes without crashing, hanging or throwing; a loader reports bad input on the log only.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/ads/AdConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/InputScript.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/testing/TestHarness.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/core/ListSkin.h"
#include "game/core/ModesData.h"
#include "game/gameplay/LevelBuilder.h"
#include "game/gameplay/LevelMap.h"
#include "game/scenes/GameTemplates.h"

namespace {

#if HUSH_FUZZ_TARGET == 1
// The settings reader takes a file: every input goes through one scratch file of this process,
// removed when the run ends so the temporary folder is left as it was found.
struct ScratchFile {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("hush-fuzz-settings-" + std::to_string(::getpid()) + ".json");
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};
#endif

void Run(std::string_view text) {
  hush::LogCapture quiet;  // a broken input logs one line; keep the console clean
#if HUSH_FUZZ_TARGET == 1
  static const ScratchFile scratch;
  const std::filesystem::path& file = scratch.path;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  std::map<std::string, hush::Settings::Value> values;
  std::string error;
  hush::Settings::ReadFile(file, values, error);
#elif HUSH_FUZZ_TARGET == 2
  ModesData modes;
  modes.LoadFromText(std::string(text), "modes.json");
#elif HUSH_FUZZ_TARGET == 3
  ListSkin skins;
  skins.LoadFromText(std::string(text), "skins.json");
#elif HUSH_FUZZ_TARGET == 4
  hush::SkeletonLoader::Parse(text, "fuzz.json");
#elif HUSH_FUZZ_TARGET == 5
  hush::InputScript script;
  script.Parse(text, "fuzz.txt");
#elif HUSH_FUZZ_TARGET == 6
  hush::AdConfig config;
  hush::AdConfig::Parse(text, "ads.json", config);
#elif HUSH_FUZZ_TARGET == 7
  LevelMap map;
  std::string error;
  if (!LevelMap::Read(text, "fuzz.tmj", map, error)) return;
  // A map the checker passes is one the game plays: it is built as a level and its physics
  // stepped, then taken down again for the next input.
  static hush::TestHarness harness;
  static const bool templates = (GameTemplates::RegisterAll(), true);
  (void)templates;
  hush::GameObject* root = LevelBuilder::Build(map, "Level/fuzz");
  harness.Step(2);
  hush::Destroy(root);
  harness.Step();
#elif HUSH_FUZZ_TARGET == 8
  EconomyCatalogue economy;
  economy.LoadFromText(std::string(text), "economy.json");
#else
#error "HUSH_FUZZ_TARGET names no loader"
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
