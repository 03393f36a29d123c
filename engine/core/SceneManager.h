#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace hush {

/// Progress of an asynchronous scene load.
struct AsyncOperation {
  int buildIndex = -1;
  /// 0 to 0.9 while loading, 1 once the scene is active.
  float progress = 0.0f;
  /// Whether the new scene is active.
  bool isDone = false;
  /// While false the load stops at 0.9 and waits (for a loading screen's minimum time).
  bool allowSceneActivation = true;
  /// Raised once the new scene is active.
  Event<> completed;
};

/// Scenes by build index. A scene is a build function that creates its objects; loading one in
/// single mode destroys every object of the old scene except those kept across loads.
class SceneManager {
 public:
  using BuildFunction = std::function<void()>;

  /// Registers (or replaces) the scene at a build index. Registrations are process-wide.
  static void Register(int buildIndex, std::string name, BuildFunction build);
  /// Removes every registration (tests).
  static void ClearRegistrations();
  /// Whether a scene is registered at that index.
  static bool IsRegistered(int buildIndex);
  /// The registered name at an index, or empty.
  static std::string NameOf(int buildIndex);

  /// Starts loading a scene over the next frames; null (and one error line) for an unknown index.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  /// Loads a scene at once, at the end of the current frame step; false for an unknown index.
  static bool LoadScene(int buildIndex);
  /// Build index of the active scene (-1 before any load).
  static int ActiveSceneIndex();
  /// Name of the active scene.
  static std::string ActiveSceneName();
  /// Whether a load is under way.
  static bool IsLoading();

  /// Raised with the build index after a scene became active.
  static Event<int>& SceneLoaded();
};

}  // namespace hush
