/*
 * Collects the sandbox's samples and builds the scene from them. Register runs during static
 * initialisation, once for each HUSH_SANDBOX_SAMPLE line, and only stores the build function.
 * Build later creates the camera rig and then calls the stored functions in sorted order, so
 * samples can count on the cameras being there.
 */
#include <algorithm>

#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace hush {
namespace {
std::vector<SandboxSample>& Registry() {
  // A function-local static is constructed on first use, so samples in other files can register
  // before this file's own globals are initialised.
  static std::vector<SandboxSample> samples;
  return samples;
}
}  // namespace

bool Sandbox::Register(SandboxSample sample) {
  Registry().push_back(std::move(sample));
  return true;
}

std::vector<SandboxSample> Sandbox::Samples() {
  std::vector<SandboxSample> s = Registry();
  std::stable_sort(s.begin(), s.end(), [](const auto& a, const auto& b) {
    // Equal orders fall back to the name, because the order in which files register is not fixed
    // by the language.
    return a.order != b.order ? a.order < b.order : a.name < b.name;
  });
  return s;
}

void Sandbox::Build(const std::string& only) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0.0f, 0.0f, -10.0f};
  // The rooms' floor colour: the game's bodies are drawn to be seen on it, and their ink outline
  // would vanish into an ink background.
  cam->AddComponent<Camera>()->backgroundColor = Color::FromHex(0xe9d3b0);
  cam->AddComponent<CameraBrain>();
  GameObject* vcam = GameObject::Create("Main Virtual Camera");
  vcam->AddComponent<VirtualCamera>()->priority = 10;
  bool any = false;
  for (const SandboxSample& s : Samples()) {
    if (!only.empty() && s.name != only) continue;
    s.build();
    any = true;
  }
  if (!any && !only.empty()) Log::Error("No sandbox sample named \"" + only + "\"");
}

}  // namespace hush
