/*
 * Copies a target's world position into the agent's destination through one Apply, called both by
 * the frame update and by a subscription to the agent's onSearchPath that lasts from Bind to
 * Unbind.
 */
#include "engine/nav/DestinationSetter.h"

#include "engine/nav/PathAgent.h"

namespace hush {

void DestinationSetter::OnEnable() {
  Bind();
}

void DestinationSetter::OnDisable() {
  Unbind();
}

void DestinationSetter::Update() {
  // The agent may have been added after this component.
  if (!agent_) Bind();
  Apply();
}

void DestinationSetter::Bind() {
  // Drops the earlier subscription first, so binding again cannot leave two.
  Unbind();
  agent_ = gameObject()->GetComponent<PathAgent>();
  if (PathAgent* a = agent_.Get()) subscription_ = a->onSearchPath.Subscribe([this] { Apply(); });
}

void DestinationSetter::Unbind() {
  if (PathAgent* a = agent_.Get(); a && subscription_ >= 0)
    a->onSearchPath.Unsubscribe(subscription_);
  subscription_ = -1;
  agent_.Reset();
}

void DestinationSetter::Apply() {
  PathAgent* a = agent_.Get();
  GameObject* t = target.Get();
  if (a && t) a->destination = t->transform().position();
}

}  // namespace hush
