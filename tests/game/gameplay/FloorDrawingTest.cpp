#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestHarness.h"
#include "engine/tiled/TileLayerRenderer.h"
#include "game/gameplay/LevelBuilder.h"
#include "game/gameplay/LevelMap.h"
#include "game/scenes/GameTemplates.h"
#include "tests/game/gameplay/TextLayout.h"

using namespace hush;

namespace {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

float Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The mean colour of the middle half of a square block of RGBA rows (the edges of a tile may
// blend with its neighbour's).
Rgb Mean(const uint8_t* pixels, int pitch, int x0, int y0, int side) {
  Rgb sum;
  int n = 0;
  for (int y = y0 + side / 4; y < y0 + 3 * side / 4; ++y) {
    for (int x = x0 + side / 4; x < x0 + 3 * side / 4; ++x) {
      const uint8_t* p = pixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4;
      sum.r += p[0];
      sum.g += p[1];
      sum.b += p[2];
      ++n;
    }
  }
  return {sum.r / n, sum.g / n, sum.b / n};
}

// The layout's map with its tileset starting at another first id, the floor's ids moved with it.
std::string MapWithFirstId(const std::vector<std::string>& rows, uint32_t firstGid) {
  nlohmann::json map = nlohmann::json::parse(TextLayout::Map(rows, 1, 1, 5, 3));
  map["tilesets"][0]["firstgid"] = firstGid;
  for (auto& gid : map["layers"][0]["data"]) {
    if (gid.get<uint32_t>() != 0) gid = gid.get<uint32_t>() - 1 + firstGid;
  }
  return map.dump();
}

// Every cell of the level's floor shows the picture of its own tile, where the map puts it: no
// row or column left out, nothing turned over. Compared pixel block by pixel block with the tile's
// region of the tileset's image, for a layout no mirror or shift maps onto itself. A tileset
// whose first id lies far up draws the same (and costs no art for the ids below it).
class FloorDrawing : public testing::TestWithParam<uint32_t> {};

INSTANTIATE_TEST_SUITE_P(FirstIds, FloorDrawing, testing::Values(1u, 200000001u));

TEST_P(FloorDrawing, EveryCellShowsItsOwnTileWhereTheMapPutsIt) {
  const uint32_t firstGid = GetParam();
  const std::vector<std::string> rows = {
      "########",
      "#bb..gw#",
      "#b.pp.w#",
      "#.gg...#",
      "#wp.b.g#",
      "########",
  };
  const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
  constexpr int kPixelsPerTile = 32;
  TestHarness harness;
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  LevelMap map;
  std::string error;
  ASSERT_TRUE(LevelMap::Read(MapWithFirstId(rows, firstGid), "floor.tmj", map, error)) << error;
  GameObject* root = LevelBuilder::Build(map, "Level/floor");
  EXPECT_LE(root->GetComponentInChildren<TileLayerRenderer>()->art.size(), 64u);
  // Only the floor is looked at: whatever else the level draws is switched off.
  for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) {
    if (!dynamic_cast<TileLayerRenderer*>(r)) r->SetEnabled(false);
  }
  // A camera that shows exactly the map, at half the art's size.
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 0.5f * h * LevelMap::kTileUnits;
  cam->transform().localPosition = {0.5f * w * LevelMap::kTileUnits, 0.5f * h * LevelMap::kTileUnits, -10.0f};
  auto device = RenderDevice::CreateSoftware(w * kPixelsPerTile, h * kPixelsPerTile);
  RenderSystem::Get().SetDevice(device.get());
  harness.Step(2);
  Image frame;
  ASSERT_TRUE(device->ReadPixels(frame));
  if (const char* path = std::getenv("HUSH_FLOOR_SHOT")) frame.SavePng(path);

  TextureRef atlas = Texture::Load("art/level_tiles.png");
  SDL_Surface* art = atlas->surface();
  ASSERT_NE(art, nullptr);
  const auto& tileset = map.tiled.tilesets[0];
  auto tileColour = [&](uint32_t layoutGid) {  // an id as the layout numbers it, from 1
    int id = static_cast<int>(layoutGid - 1);
    return Mean(static_cast<const uint8_t*>(art->pixels), art->pitch, (id % tileset.columns) * tileset.tileWidth,
                (id / tileset.columns) * tileset.tileHeight, tileset.tileWidth);
  };
  // The tiles drawn are told apart by their colour alone.
  for (auto [a, ga] : TextLayout::Tiles()) {
    for (auto [b, gb] : TextLayout::Tiles()) {
      if (a >= b) continue;
      EXPECT_GT(Distance(tileColour(ga), tileColour(gb)), 40.0f) << a << " " << b;
    }
  }
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      Rgb drawn = Mean(frame.pixels.data(), frame.width * 4, col * kPixelsPerTile, row * kPixelsPerTile, kPixelsPerTile);
      Rgb wanted = tileColour(TextLayout::Tiles().at(rows[row][col]));
      EXPECT_LT(Distance(drawn, wanted), 24.0f) << "row " << row << " column " << col << " ('" << rows[row][col] << "')";
    }
  }
  RenderSystem::Get().SetDevice(nullptr);
  Destroy(root);
  harness.Step();
  Templates::ClearRegistrations();
}

}  // namespace
