#include "engine/core/SceneManager.h"

#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hush {
namespace {

// A load takes this many frames to reach 0.9, so loading screens have something to show.
constexpr int kLoadFrames = 6;
constexpr float kReadyProgress = 0.9f;

// The scene's objects have just gone, most of the heap with them. The allocator keeps those pages,
// and the next scene's objects, mixed in among what lives on (the session's records, caches), take
// only some of them again: over a long session the resident memory creeps up a scene at a time.
// Handing the free pages back at each change keeps it at what the live objects use.
void ReturnFreedPages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

struct SceneEntry {
  std::string name;
  SceneManager::BuildFunction build;
};

std::map<int, SceneEntry>& SceneRegistry() {
  static std::map<int, SceneEntry> registry;
  return registry;
}

/// Per-engine loading state.
class SceneLoader : public EngineService {
 public:
  SceneLoader() {
    systemId = Engine::Get().AddSystem(FrameStage::EndOfFrame, [this] { Step(); }, -1000);
  }

  void Step() {
    if (!pending) return;
    // Keeps the operation alive after pending is reset below.
    auto op = pending;
    if (framesLoaded < kLoadFrames) {
      ++framesLoaded;
      // Grows by 0.15 a step, reaching 0.9 on the sixth, so the scene activates on the seventh at
      // the earliest.
      op->progress = kReadyProgress * static_cast<float>(framesLoaded) / kLoadFrames;
      return;
    }
    if (!op->allowSceneActivation) return;
    // Cleared before Activate, so a load requested by the build function or a listener is kept and
    // not wiped afterwards.
    pending.reset();
    Activate(op->buildIndex);
    op->progress = 1.0f;
    op->isDone = true;
    op->completed.Invoke();
    sceneLoaded.Invoke(op->buildIndex);
  }

  void Activate(int buildIndex) {
    Engine& engine = Engine::Get();
    engine.DestroyUnkeptObjects();
    ReturnFreedPages();
    activeIndex = buildIndex;
    engine.currentSceneIndex = buildIndex;
    auto it = SceneRegistry().find(buildIndex);
    if (it != SceneRegistry().end() && it->second.build) it->second.build();
  }

  int systemId = 0;
  int activeIndex = -1;
  int framesLoaded = 0;
  std::shared_ptr<AsyncOperation> pending;
  Event<int> sceneLoaded;
};

SceneLoader& Loader() { return Engine::Get().Service<SceneLoader>(); }

bool CheckRegistered(int buildIndex) {
  if (SceneRegistry().count(buildIndex)) return true;
  Log::Error("SceneManager: no scene is registered at build index " + std::to_string(buildIndex));
  return false;
}

}  // namespace

void SceneManager::Register(int buildIndex, std::string name, BuildFunction build) {
  SceneRegistry()[buildIndex] = {std::move(name), std::move(build)};
}

void SceneManager::ClearRegistrations() { SceneRegistry().clear(); }

bool SceneManager::IsRegistered(int buildIndex) { return SceneRegistry().count(buildIndex) > 0; }

std::string SceneManager::NameOf(int buildIndex) {
  auto it = SceneRegistry().find(buildIndex);
  return it == SceneRegistry().end() ? std::string() : it->second.name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!CheckRegistered(buildIndex)) return nullptr;
  auto& loader = Loader();
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex = buildIndex;
  // A newer request replaces one still loading, as the last load asked for wins.
  loader.pending = op;
  // Restarts the count for the new request. A replaced operation is simply dropped: isDone stays
  // false and completed is not raised.
  loader.framesLoaded = 0;
  return op;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!CheckRegistered(buildIndex)) return false;
  auto& loader = Loader();
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex = buildIndex;
  loader.pending = op;
  // Starting at the full count skips the progress steps, so the next Step activates the scene.
  loader.framesLoaded = kLoadFrames;
  return true;
}

int SceneManager::ActiveSceneIndex() { return Engine::Exists() ? Loader().activeIndex : -1; }

std::string SceneManager::ActiveSceneName() { return NameOf(ActiveSceneIndex()); }

bool SceneManager::IsLoading() { return Engine::Exists() && Loader().pending != nullptr; }

Event<int>& SceneManager::SceneLoaded() { return Loader().sceneLoaded; }

}  // namespace hush
