#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hush {

/// One sample of the engine sandbox (`hushrooms --sandbox`): a function that builds a few
/// objects into the sandbox scene. Samples register themselves from their own file:
///
///     #include "app/sandbox/SandboxSample.h"
///     namespace { void Build() { ... } }
///     HUSH_SANDBOX_SAMPLE(panels, 20, Build)
///
/// Every .cpp in app/sandbox/ is built into the sandbox, so adding a sample is adding a file.
/// The host (Sandbox.cpp) first makes the camera rig: a "Main Camera" (Camera, CameraBrain)
/// and a "Main Virtual Camera" (VirtualCamera, priority 10); samples run in increasing order.
/// World samples keep to their own area (see each sample); UI samples own the screen.
struct SandboxSample {
  std::string name;
  int order = 0;
  std::function<void()> build;
};

/// The registry of sandbox samples and the scene that shows them all.
class Sandbox {
 public:
  /// Adds a sample (done by HUSH_SANDBOX_SAMPLE at start-up).
  static bool Register(SandboxSample sample);
  /// Every registered sample, in order.
  static std::vector<SandboxSample> Samples();
  /// Builds the sandbox scene: the camera rig, then every sample (or only the named one).
  static void Build(const std::string& only = {});
};

}  // namespace hush

#define HUSH_SANDBOX_SAMPLE(id, order, buildFunction) \
  static const bool hushSandboxSample_##id = ::hush::Sandbox::Register({#id, order, buildFunction});
