/*
 * Turns the catches recorded in a set of runs into one picture. Write groups the runs by layout
 * and makes a first pass over all glow fields to find the shared peak. DrawLayout then paints each
 * plan from bottom layer to top: tiles, objects, start, glow, dots. Finished plans are copied
 * under their titles onto one sheet, which is saved as a PNG. All painting ends in Put, which
 * clips and blends, so the shape helpers may run past an image's edge. Layout coordinates have y
 * up and pixels have y down, so points are flipped on the way.
 */
#include "app/bot/HeatMap.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "game/gameplay/LevelMap.h"
#include "game/gameplay/LevelMapLibrary.h"
#include "game/gameplay/LevelObjectClasses.h"

namespace HeatMap {
namespace {

namespace C = LevelObjectClasses;

struct Rgb {
  uint8_t r, g, b;
};
// The game's palette, muted for a plan.
constexpr Rgb kInk{0x2b, 0x22, 0x35};
constexpr Rgb kFloor{0xf3, 0xea, 0xd8};
constexpr Rgb kWall{0x54, 0x47, 0x6b};
constexpr Rgb kFurniture{0xcf, 0xc0, 0xa6};
constexpr Rgb kDoor{0x9a, 0x6b, 0x3f};
constexpr Rgb kHiding{0x3a, 0xa6, 0xa0};
constexpr Rgb kMission{0x8e, 0x5c, 0xd9};
constexpr Rgb kStart{0x4c, 0xb8, 0x5c};
constexpr Rgb kGlowLow{0xff, 0xd4, 0x47};
constexpr Rgb kGlowHigh{0xe0, 0x2f, 0x2f};
constexpr Rgb kPlayerDot{0xb0, 0x10, 0x10};
constexpr Rgb kCompanionDot{0xf5, 0x8a, 0x1e};
// Spread of one catch's glow, in units: about a monster's reach.
constexpr float kGlowSigmaUnits = 0.9f;
constexpr float kGlowAlpha = 0.8f;
constexpr int kDotRadiusPixels = 3;
// Two title lines over each plan: the layout, then its catches. Each line takes the largest of
// these sizes that fits the plan's width, so a long name never runs into the next plan or off
// the sheet.
constexpr int kTitlePixels = 64;
// Must stay in descending order, since the first size that fits is taken.
constexpr int kTitleLineSizes[] = {26, 22, 18, 15, 12};
constexpr int kGapPixels = 16;
constexpr int kColumns = 2;

// Mixes the colour over what is there: at alpha 0.5, a channel of 100 under 200 becomes 150.
// Pixels outside the image are ignored, and a painted pixel always ends up opaque.
void Put(hush::Image& img, int x, int y, Rgb c, float alpha = 1.0f) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
  uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
  auto mix = [alpha](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * alpha)); };
  p[0] = mix(p[0], c.r);
  p[1] = mix(p[1], c.g);
  p[2] = mix(p[2], c.b);
  p[3] = 255;
}

// Edges are rounded outward, so a partly covered pixel is painted whole: x from 1.2 to 3.5 fills
// columns 1, 2 and 3.
void FillRect(hush::Image& img, float x0, float y0, float x1, float y1, Rgb c, float alpha = 1.0f) {
  for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
    for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) Put(img, x, y, c, alpha);
  }
}

void Disc(hush::Image& img, float cx, float cy, float radius, Rgb c, float alpha = 1.0f) {
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
      // Measured from the pixel's middle, hence the half, so that the disc is centred on the given
      // point.
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      if (dx * dx + dy * dy <= radius * radius) Put(img, x, y, c, alpha);
    }
  }
}

// Plan pixels of a layout point (y up) in an image of the layout's height (y down).
glm::vec2 ToPixels(const LevelMap& map, glm::vec2 p) {
  return {p.x * kPixelsPerUnit, (map.WorldSize().y - p.y) * kPixelsPerUnit};
}

// The source's own alpha drives the blend, so the soft edges of rendered text melt into the sheet.
void Blit(hush::Image& to, const hush::Image& from, int atX, int atY) {
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      const uint8_t* p = &from.pixels[(static_cast<size_t>(y) * from.width + x) * 4];
      Put(to, atX + x, atY + y, {p[0], p[1], p[2]}, p[3] / 255.0f);
    }
  }
}

// Needs SDL_ttf to be initialised. If the font cannot be opened or the text cannot be rendered,
// the line is left out and nothing is reported.
void TitleLine(hush::Image& img, const std::string& fontFile, const std::string& text, int x, int y, int maxWidth) {
  TTF_Font* font = nullptr;
  // Each round closes the font of the round before, so at most one is open. If no size fits, the
  // loop ends with the smallest still open, and the text is drawn with that one although it is
  // wider than maxWidth.
  for (int size : kTitleLineSizes) {
    if (font) TTF_CloseFont(font);
    font = TTF_OpenFont(fontFile.c_str(), size);
    int w = 0, h = 0;
    if (!font || (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w <= maxWidth)) break;
  }
  if (!font) return;
  SDL_Color white{0xf3, 0xea, 0xd8, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!rendered) {
    TTF_CloseFont(font);
    return;
  }
  // RGBA32 means red, green, blue, alpha in byte order on any machine, which is the order Put and
  // Blit index.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  TTF_CloseFont(font);
  if (!rgba) return;
  hush::Image t;
  t.width = rgba->w;
  t.height = rgba->h;
  t.pixels.resize(static_cast<size_t>(t.width) * t.height * 4);
  // Copied row by row because a surface's pitch may be larger than its width times four.
  for (int row = 0; row < t.height; ++row) {
    std::memcpy(&t.pixels[static_cast<size_t>(row) * t.width * 4], static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch,
                static_cast<size_t>(t.width) * 4);
  }
  SDL_FreeSurface(rgba);
  Blit(img, t, x, y);
}

// The glow of one layout's catches, per plan pixel.
std::vector<float> Glow(const LevelMap& map, const std::vector<CatchSpot>& catches, int w, int h) {
  std::vector<float> glow(static_cast<size_t>(w) * h, 0.0f);
  const float sigma = kGlowSigmaUnits * kPixelsPerUnit;
  // Beyond three sigmas a catch adds about 1% of its peak or less, so the loops stop there: 0.9
  // units at 16 pixels give a sigma of 14.4 and a reach of 43 pixels.
  const int reach = static_cast<int>(3.0f * sigma);
  for (const CatchSpot& c : catches) {
    glm::vec2 p = ToPixels(map, c.position);
    for (int y = std::max(0, static_cast<int>(p.y) - reach); y < std::min(h, static_cast<int>(p.y) + reach); ++y) {
      for (int x = std::max(0, static_cast<int>(p.x) - reach); x < std::min(w, static_cast<int>(p.x) + reach); ++x) {
        float dx = x + 0.5f - p.x, dy = y + 0.5f - p.y;
        // Catches add up: one gives nearly 1 at its middle and about 0.61 one sigma away, and two
        // on the same spot give nearly 2.
        glow[static_cast<size_t>(y) * w + x] += std::exp(-(dx * dx + dy * dy) / (2.0f * sigma * sigma));
      }
    }
  }
  return glow;
}

}  // namespace

// glowScale multiplies the summed glow before it is coloured; Write passes one over the peak of
// all layouts. With 0 the glow vanishes but the dots are still drawn.
hush::Image DrawLayout(const LevelMap& map, const std::vector<CatchSpot>& catches, float glowScale) {
  hush::Image img;
  img.width = map.width * static_cast<int>(LevelMap::kTileUnits * kPixelsPerUnit);
  img.height = map.height * static_cast<int>(LevelMap::kTileUnits * kPixelsPerUnit);
  img.pixels.assign(static_cast<size_t>(img.width) * img.height * 4, 255);
  const float cell = LevelMap::kTileUnits * kPixelsPerUnit;
  std::vector<uint8_t> walkable = map.WalkableCells();
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      Rgb c = map.IsSolid(x, y) ? kWall : walkable[static_cast<size_t>(y) * map.width + x] ? kFloor : kFurniture;
      // Tile row 0 is the bottom one, so it lands in the last pixel row of cells.
      float py = (map.height - 1 - y) * cell;
      FillRect(img, x * cell, py, (x + 1) * cell, py + cell, c);
    }
  }
  // Objects smaller than a tile are drawn a full tile wide or high so that they stay visible. The
  // flip of y swaps the corners, hence the min and max.
  auto box = [&](const LevelObject* o, Rgb c, float alpha) {
    glm::vec2 half = 0.5f * glm::max(o->size, glm::vec2(LevelMap::kTileUnits));
    glm::vec2 a = ToPixels(map, o->center - half), b = ToPixels(map, o->center + half);
    FillRect(img, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), c, alpha);
  };
  for (const LevelObject* o : map.ObjectsOf(C::kDoor)) box(o, kDoor, 0.55f);
  for (const LevelObject* o : map.ObjectsOf(C::kCabinet)) box(o, kHiding, 1.0f);
  for (const LevelObject* o : map.ObjectsOf(C::kHolepipe)) box(o, kHiding, 1.0f);
  for (const LevelObject* o : map.ObjectsOf(C::kMissionPoint)) box(o, kMission, 0.8f);
  if (const LevelObject* s = map.StartPoint()) {
    glm::vec2 p = ToPixels(map, s->center);
    Disc(img, p.x, p.y, 1.2f * kPixelsPerUnit, kStart, 0.85f);
  }
  std::vector<float> glow = Glow(map, catches, img.width, img.height);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // The square root lifts weak spots: a quarter of the peak already gives 0.5, halfway from
      // yellow to red.
      float v = std::min(1.0f, std::sqrt(glow[static_cast<size_t>(y) * img.width + x] * glowScale));
      if (v < 0.02f) continue;
      Rgb c{static_cast<uint8_t>(kGlowLow.r + (kGlowHigh.r - kGlowLow.r) * v),
            static_cast<uint8_t>(kGlowLow.g + (kGlowHigh.g - kGlowLow.g) * v),
            static_cast<uint8_t>(kGlowLow.b + (kGlowHigh.b - kGlowLow.b) * v)};
      Put(img, x, y, c, kGlowAlpha * std::min(1.0f, 0.3f + v));
    }
  }
  for (const CatchSpot& c : catches) {
    glm::vec2 p = ToPixels(map, c.position);
    // The ink disc is one pixel larger and leaves a dark rim, so a dot stands out even on a red
    // glow.
    Disc(img, p.x, p.y, kDotRadiusPixels + 1.0f, kInk);
    Disc(img, p.x, p.y, static_cast<float>(kDotRadiusPixels), c.player ? kPlayerDot : kCompanionDot);
  }
  return img;
}

bool Write(const std::string& path, const std::vector<RunRecord>& runs) {
  // Every layout played, in the order first played, with its catches and counts.
  struct Entry {
    std::string layout;
    std::shared_ptr<const LevelMap> map;
    std::vector<CatchSpot> catches;
    int runs = 0;
  };
  std::vector<Entry> entries;
  for (const RunRecord& r : runs) {
    if (r.layout.empty()) continue;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.layout == r.layout; });
    if (it == entries.end()) {
      std::shared_ptr<const LevelMap> map = LevelMapLibrary::Get(r.layout);
      // A run whose map cannot be had is left out entirely, catches and run count included.
      if (!map) continue;
      entries.push_back({r.layout, map, {}, 0});
      // Taken anew because push_back may have moved the entries.
      it = entries.end() - 1;
    }
    ++it->runs;
    it->catches.insert(it->catches.end(), r.catches.begin(), r.catches.end());
  }
  if (entries.empty()) {
    hush::Log::Error("Autoplay: no layout was played, so there is no catch map for " + path);
    return false;
  }
  // The brightest spot of all layouts is full red.
  float peak = 0.0f;
  std::vector<hush::Image> plans;
  for (const Entry& e : entries) {
    // Must match the size DrawLayout gives its image, so that the peak is measured on the same
    // pixels that are coloured later.
    int w = e.map->width * static_cast<int>(LevelMap::kTileUnits * kPixelsPerUnit);
    int h = e.map->height * static_cast<int>(LevelMap::kTileUnits * kPixelsPerUnit);
    for (float v : Glow(*e.map, e.catches, w, h)) peak = std::max(peak, v);
  }
  // Without any catch the peak is 0; the scale then stays 0 instead of dividing by it.
  float scale = peak > 0.0f ? 1.0f / peak : 0.0f;
  int cellW = 0, cellH = 0;
  for (const Entry& e : entries) {
    plans.push_back(DrawLayout(*e.map, e.catches, scale));
    // All cells take the largest width and height, so the grid stays regular and smaller plans sit
    // at the top left of theirs.
    cellW = std::max(cellW, plans.back().width);
    cellH = std::max(cellH, plans.back().height);
  }
  int columns = std::min<int>(kColumns, static_cast<int>(plans.size()));
  // Rounds up: three plans in two columns need (3 + 1) / 2 = 2 rows. At least one entry exists
  // here, so columns is not 0.
  int rows = (static_cast<int>(plans.size()) + columns - 1) / columns;
  hush::Image sheet;
  sheet.width = kGapPixels + columns * (cellW + kGapPixels);
  sheet.height = kGapPixels + rows * (kTitlePixels + cellH + kGapPixels);
  sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
  for (size_t i = 0; i < sheet.pixels.size(); i += 4) {
    sheet.pixels[i] = kInk.r;
    sheet.pixels[i + 1] = kInk.g;
    sheet.pixels[i + 2] = kInk.b;
    sheet.pixels[i + 3] = 255;
  }
  // TTF_Init counts its callers; the one made here is balanced below.
  bool ttf = TTF_Init() == 0;
  std::string fontFile = hush::Font::FindFile("DejaVu Sans:bold");
  // Without SDL_ttf or the font file the sheet is still written, just without titles.
  const bool canWrite = ttf && !fontFile.empty();
  for (size_t i = 0; i < plans.size(); ++i) {
    int x = kGapPixels + static_cast<int>(i % columns) * (cellW + kGapPixels);
    int y = kGapPixels + static_cast<int>(i / columns) * (kTitlePixels + cellH + kGapPixels);
    const Entry& e = entries[i];
    int player = static_cast<int>(std::count_if(e.catches.begin(), e.catches.end(), [](const CatchSpot& c) { return c.player; }));
    if (canWrite) {
      TitleLine(sheet, fontFile, e.layout, x, y + 2, cellW);
      TitleLine(sheet, fontFile,
                std::to_string(e.catches.size()) + " caught (" + std::to_string(player) + (player == 1 ? " player) in " : " players) in ") +
                    std::to_string(e.runs) + (e.runs == 1 ? " run" : " runs"),
                x, y + 32, cellW);
    }
    Blit(sheet, plans[i], x, y + kTitlePixels);
  }
  if (ttf) TTF_Quit();
  return sheet.SavePng(path);
}

}  // namespace HeatMap
