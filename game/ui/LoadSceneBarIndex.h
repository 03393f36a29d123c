#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hush {
class UiImage;
}  // namespace hush

/// How a scene is loaded.
enum class LoadSceneMode { Single, Additive };

/// The start-up loader: after a delay it waits for a network connection (showing a notice),
/// loads one scene behind its own progress bar, fades its screen out and destroys it.
class LoadSceneBarIndex : public hush::Component {
 public:
  /// Build index of the scene to load.
  int indexScene = 1;
  /// Scenes always replace the open ones here; Additive is read as Single (logged).
  LoadSceneMode mode = LoadSceneMode::Single;
  /// Seconds before loading; never below 0.3.
  float timeToStar = 2.0f;
  /// Load by itself when the scene starts.
  bool loadOnstar = false;
  hush::UiImage* progressValue = nullptr;
  /// The loader's screen; kept across the load, faded out and destroyed at the end.
  hush::Ref<hush::GameObject> root;
  /// Shown while the device is offline.
  hush::Ref<hush::GameObject> noConnection;

  void Start() override;
  /// Starts the load routine.
  void LoadScene();

 private:
  hush::Routine Load();
};
