#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace hush {

/// Draws one sprite at its object's transform with a tint and optional flips.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  /// A renderer showing a sprite.
  explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}

  Sprite sprite;
  Color color{};
  bool flipX = false;
  bool flipY = false;
  /// Drawn size in local units; zero: the sprite's own size (gauges set it as they fill).
  glm::vec2 size{0.0f};

  RectF WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  // The bounds last worked out and what they were worked out from: most sprites of a level
  // never move, and culling asks every frame.
  mutable uint64_t boundsStamp_ = 0;
  mutable glm::vec2 boundsSize_{0.0f};
  mutable glm::vec2 boundsPivot_{0.0f};
  mutable RectF bounds_{};
};

}  // namespace hush
