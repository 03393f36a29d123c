#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hush {

class PathAgent;

/// Keeps the PathAgent on the same object heading for a target object: each frame, and just
/// before each of the agent's searches, the agent's destination becomes the target's position.
class DestinationSetter : public Component {
 public:
  /// The object to walk to (a destination marker); nothing changes while it is absent.
  Ref<GameObject> target;

  /// Hooks into the agent's searches.
  void OnEnable() override;
  /// Unhooks from the agent.
  void OnDisable() override;
  /// Copies the target's position into the agent's destination.
  void Update() override;

 private:
  void Bind();
  void Unbind();
  void Apply();
  Ref<PathAgent> agent_;
  int subscription_ = -1;
};

}  // namespace hush
