/*
 * Registers each renderer with the render system for its whole life; destruction copes with a
 * missing engine or service.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace hush {

Renderer::Renderer() { RenderSystem::Get().Register(this); }

Renderer::~Renderer() {
  if (Engine::Exists()) {
    if (auto* rs = Engine::Get().FindService<RenderSystem>()) rs->Unregister(this);
  }
}

}  // namespace hush
