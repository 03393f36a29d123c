#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace hush {

/// Draws one tile layer of a map: a grid of tiles whose bottom-left corner sits at the object's
/// position (rotation and scale are ignored). Only the tiles inside the main camera's view are
/// submitted, so a large level costs what one screen of it costs.
class TileLayerRenderer : public Renderer {
 public:
  /// The picture of one tile id: a region of a texture (null texture: nothing drawn).
  struct TileArt {
    TextureRef texture;
    RectF source{};
  };

  /// Side of a tile in world units.
  float tileSize = 0.5f;
  /// Tint of every tile.
  Color color{};
  /// Picture per tile id (index = id; id 0 is empty).
  std::vector<TileArt> art;

  /// The layer's tiles: width x height ids, row by row from the top-left (as maps store them).
  void SetTiles(int width, int height, std::vector<uint32_t> ids);
  /// Tiles across.
  int width() const { return width_; }
  /// Tiles up.
  int height() const { return height_; }
  /// Tiles submitted at the last render pass.
  int lastSubmitted() const { return lastSubmitted_; }

  RectF WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> ids_;
  int lastSubmitted_ = 0;
};

}  // namespace hush
