// A monster has to be seen on every floor it can walk on, on a phone, by a player who is not
// looking for it: the small brown dummy once all but vanished on the red carpet (1.05:1) and the
// dark boards (1.22:1). The floors come from the shipped layouts themselves (every tile of their
// floor layer that nothing stands in), so a layout with a new floor, or a new monster, is held to
// the same bar without a change here.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/testing/TestHarness.h"
#include "engine/tiled/TiledMap.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapNames.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"

using namespace hush;

namespace {

// Large parts of a picture (a body, its outline) read at a glance from 3:1.
constexpr double kMinContrast = 3.0;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

double Luminance(Rgb c) {
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(Rgb a, Rgb b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Texels {
  const uint8_t* pixels = nullptr;
  int pitch = 0;
  const uint8_t* At(int x, int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch + 4 * x; }
};

Texels TexelsOf(const TextureRef& texture) {
  SDL_Surface* s = texture->surface();
  return {static_cast<const uint8_t*>(s->pixels), s->pitch};
}

// Every floor a shipped layout lays, by tile name, as the mean colour of its tile.
std::map<std::string, Rgb> FloorsOfTheLayouts() {
  std::map<std::string, Rgb> floors;
  for (const std::string& stem : LevelMapNames::ShippedMaps()) {
    LevelMap map;
    std::string error;
    EXPECT_TRUE(LevelMap::ReadAsset(stem, map, error)) << error;
    const TiledLayer* layer = map.tiled.FindLayer("tiles");
    if (!layer) continue;
    for (uint32_t gid : layer->data) {
      const TiledTileset* set = gid ? map.tiled.TilesetFor(gid) : nullptr;
      if (!set || set->image.empty() || set->columns <= 0) continue;
      const TiledTile* tile = map.tiled.TileFor(gid);
      if (tile && tile->properties.GetBool("solid")) continue;  // a wall: nobody stands there
      const int local = static_cast<int>(gid - set->firstGid);
      std::string name = tile && !tile->type.empty() ? tile->type : set->name + " tile " + std::to_string(local);
      if (floors.count(name)) continue;
      TextureRef art = Texture::Load("art/" + std::filesystem::path(set->image).stem().string() + ".png");
      EXPECT_FALSE(art->isPlaceholder()) << set->image;
      if (art->isPlaceholder()) continue;
      Texels t = TexelsOf(art);
      const int x0 = set->margin + (local % set->columns) * (set->tileWidth + set->spacing);
      const int y0 = set->margin + (local / set->columns) * (set->tileHeight + set->spacing);
      Rgb sum;
      for (int y = y0; y < y0 + set->tileHeight; ++y) {
        for (int x = x0; x < x0 + set->tileWidth; ++x) {
          const uint8_t* p = t.At(x, y);
          sum.r += p[0] / 255.0, sum.g += p[1] / 255.0, sum.b += p[2] / 255.0;
        }
      }
      const double n = double(set->tileWidth) * set->tileHeight;
      floors[name] = {sum.r / n, sum.g / n, sum.b / n};
    }
  }
  return floors;
}

// The colours a monster shows a floor: its body's fill, its outline, and the rim drawn round it.
struct MonsterColours {
  Rgb body;
  Rgb outline;
  bool hasRim = false;
  Rgb rim;
};

// The most common colour (to 1/16 a channel) of a set of texels, as their mean within that bin.
struct ColourCount {
  std::map<int, std::pair<int, Rgb>> bins;
  void Add(const uint8_t* p) {
    auto& [count, sum] = bins[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
    ++count;
    sum.r += p[0] / 255.0, sum.g += p[1] / 255.0, sum.b += p[2] / 255.0;
  }
  Rgb Most() const {
    auto best = std::max_element(bins.begin(), bins.end(),
                                 [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    if (best == bins.end()) return {};
    const auto& [count, sum] = best->second;
    return {sum.r / count, sum.g / count, sum.b / count};
  }
};

// Measured from the art the monster's body draws: texels at least half covered are the body (a
// soft contact shadow is not), those of them beside a clear one its outline.
MonsterColours ColoursOf(const AnimatedSkeleton& body, const SkeletonData& data) {
  constexpr int kCovered = 128;
  ColourCount fill, edge;
  for (const RegionData& r : data.regions) {
    if (r.name.find("shadow") != std::string::npos) continue;
    TextureRef art = Texture::Load("art/" + r.image + ".png");
    if (art->isPlaceholder()) continue;
    Texels t = TexelsOf(art);
    auto covered = [&](int x, int y) {
      return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height && t.At(x, y)[3] >= kCovered;
    };
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        if (!covered(x, y)) continue;
        bool border = !covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) || !covered(x, y + 1);
        (border ? edge : fill).Add(t.At(x, y));
      }
    }
  }
  MonsterColours c;
  c.body = fill.Most();
  c.outline = edge.Most();
  c.hasRim = body.rimColor.a >= 1.0f && body.rimWidth > 0.0f;
  c.rim = {body.rimColor.r, body.rimColor.g, body.rimColor.b};
  return c;
}

TEST(MonsterFloorContrastTest, EveryMonsterReadsAtThreeToOneOnEveryFloorOfEveryLayout) {
  TestHarness h;
  Templates::ClearRegistrations();
  GameTemplates::RegisterAll();
  const std::map<std::string, Rgb> floors = FloorsOfTheLayouts();
  ASSERT_GE(floors.size(), 8u) << "the layouts' floors were not found";

  for (const char* monster : {TemplateNames::kBossTweezleBird, TemplateNames::kBossGrundleWexley,
                              TemplateNames::kBossQuillara, TemplateNames::kBossKrankAI, TemplateNames::kDummyBoss,
                              TemplateNames::kDoctorBoss}) {
    SCOPED_TRACE(monster);
    GameObject* go = Instantiate(monster);
    ASSERT_TRUE(go);
    auto* body = go->GetComponentInChildren<AnimatedSkeleton>(true);
    ASSERT_TRUE(body && body->Rig().Data());
    const MonsterColours c = ColoursOf(*body, *body->Rig().Data());
    double worst = 1e9;
    std::string worstFloor;
    for (const auto& [name, floor] : floors) {
      double best = std::max(Contrast(c.body, floor), Contrast(c.outline, floor));
      if (c.hasRim) best = std::max(best, Contrast(c.rim, floor));
      EXPECT_GE(best, kMinContrast) << "on " << name << ": body " << Contrast(c.body, floor) << ":1, outline "
                                    << Contrast(c.outline, floor) << ":1"
                                    << (c.hasRim ? ", rim " + std::to_string(Contrast(c.rim, floor)) + ":1" : ", no rim");
      if (best < worst) worst = best, worstFloor = name;
    }
    std::printf("%s: at worst %.2f:1 (%s), over %zu floors\n", monster, worst, worstFloor.c_str(), floors.size());
    Destroy(go);
  }
}

}  // namespace
