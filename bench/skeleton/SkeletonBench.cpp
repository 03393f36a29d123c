// Poses a crowd of animated characters frame after frame, the way a busy level does, and reports
// the median cost of one frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRig.h"

namespace {

constexpr int kCharacters = 100;
constexpr int kFramesPerRun = 600;
constexpr int kRuns = 7;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kGoalMilliseconds = 1.0;

}  // namespace

int main() {
  using namespace hush;
  auto data =
      SkeletonLoader::Load(std::string(HUSH_SOURCE_DIR) + "/assets/skeletons/character.json");
  if (!data) return 1;

  // A level's mix: most characters walk or run, some stand, a few carry a bird.
  const char* animations[] = {"walk", "run", "idle", "run_bird", "walk_bird"};
  std::vector<SkeletonRig> rigs;
  rigs.reserve(kCharacters);
  int footsteps = 0;
  for (int i = 0; i < kCharacters; ++i) {
    SkeletonRig& rig = rigs.emplace_back(data);
    char skin[16];
    std::snprintf(skin, sizeof skin, "Char/skin%02d", i % 27);
    Skin look("character-base");
    look.AddSkin(*rig.FindSkin(skin));
    look.AddSkin(*rig.FindSkin("Bird/I" + std::to_string(i % 6)));
    rig.SetSkin(look);
    rig.SetAnimation(animations[i % 5], true);
    rig.SetScaleX(i % 2 ? -1.0f : 1.0f);
    rig.Player().OnEvent.Subscribe([&](const SkeletonEvent&) { ++footsteps; });
    rig.Update(0.013f * i);  // spread the phases
  }

  std::vector<PosedQuad> quads;
  quads.reserve(kCharacters * 24);
  std::vector<double> runMedians;
  size_t quadsPerFrame = 0;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<double> frames;
    frames.reserve(kFramesPerRun);
    for (int f = 0; f < kFramesPerRun; ++f) {
      auto start = std::chrono::steady_clock::now();
      quads.clear();
      for (int i = 0; i < kCharacters; ++i) {
        SkeletonRig& rig = rigs[i];
        // Game code asks for the same animation every frame; that must stay cheap too.
        rig.SetAnimationName(animations[i % 5]);
        rig.Update(kFrameSeconds);
        rig.CollectQuads(quads, Affine2D::FromTRS(float(i % 10), float(i / 10), 0.0f, 1.0f, 1.0f));
      }
      auto end = std::chrono::steady_clock::now();
      frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      quadsPerFrame = quads.size();
    }
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    runMedians.push_back(frames[frames.size() / 2]);
    std::printf("run %d: median %.4f ms per frame\n", run + 1, runMedians.back());
  }
  std::sort(runMedians.begin(), runMedians.end());
  double median = runMedians[runMedians.size() / 2];
  std::printf("%d characters, %zu quads per frame, %d footsteps heard\n", kCharacters,
              quadsPerFrame, footsteps);
  std::printf("figure skeleton_100_frame %.4f ms goal <= %.0f\n", median, kGoalMilliseconds);
  return 0;
}
