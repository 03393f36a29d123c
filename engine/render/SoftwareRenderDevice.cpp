/*
 * Rasterises quads and triangles into an image in memory, but only when a frame is flushed.
 * DrawQuad and DrawMesh record commands, each with its own copy of the current clip, and FlushInto
 * replays them strip by strip, on the calling thread and at most one helper. Each strip runs all
 * its commands in recorded order, which keeps blending independent of the thread count. RasterQuad
 * picks the cheapest routine that fits the corners: upright rectangle, parallelogram or two
 * triangles. Recorded commands hold raw texture pointers, so textures must outlive the flush.
 */
#include "engine/render/SoftwareRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace hush {
namespace {
constexpr int kFixedShift = 16;  // 16.16 fixed point for texel stepping
// A second thread only helps frames with at least this many rows.
constexpr int kMinRowsPerThread = 64;

// No texture means a solid colour and is fine; a texture without a surface has no texels to read.
bool texture_ok(const Texture* t) { return !t || t->surface(); }

// Rounds to nearest after clamping, so 0.5 becomes 128.
inline uint32_t ToChannel(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
// Red goes in the lowest byte and alpha in the highest, the layout that Blend, Tint and Plot take
// apart.
inline uint32_t Pack(Color c) {
  return ToChannel(c.r) | (ToChannel(c.g) << 8) | (ToChannel(c.b) << 16) | (ToChannel(c.a) << 24);
}
// 0..255 to 0..256, so full alpha multiplies by exactly one.
inline uint32_t Weight(uint32_t a) { return a + (a >> 7); }

// Blends an RGBA source over the destination with weight a in 0..256, two channels per
// multiply (red and blue, then green and alpha, 16 bits apart so they never carry into each
// other). The source's alpha byte must be 255, giving out.a = sa + da * (1 - sa).
inline uint32_t Blend(uint32_t dst, uint32_t src, uint32_t a) {
  // The two weights add up to 256, so no channel can exceed 255 after the shift. With a = 129, a
  // source of 200 over 100 gives (200 * 129 + 100 * 127) >> 8 = 150.
  uint32_t na = 256 - a;
  uint32_t rb = (((src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na) >> 8) & 0x00FF00FFu;
  uint32_t ga = ((((src >> 8) & 0x00FF00FFu) * a + ((dst >> 8) & 0x00FF00FFu) * na) >> 8) & 0x00FF00FFu;
  return rb | (ga << 8);
}

// A texel times a tint (each channel 0..256).
inline uint32_t Tint(uint32_t t, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
  // A weight of 256 leaves a channel as it is; 200 under a weight of 129 becomes 25800 >> 8 = 100.
  uint32_t r = ((t & 0xFF) * tr) >> 8;
  uint32_t g = (((t >> 8) & 0xFF) * tg) >> 8;
  uint32_t b = (((t >> 16) & 0xFF) * tb) >> 8;
  uint32_t a = ((t >> 24) * ta) >> 8;
  return r | (g << 8) | (b << 16) | (a << 24);
}

// Opaque pixels are stored and fully transparent ones skipped; only the rest pay for a blend. The
// real alpha goes in as the weight, while the source's alpha byte is forced to 255 as Blend
// requires.
inline void Plot(uint32_t& dst, uint32_t src) {
  uint32_t a = src >> 24;
  if (a == 255) {
    dst = src;
  } else if (a != 0) {
    dst = Blend(dst, src | 0xFF000000u, Weight(a));
  }
}

// The pitch is in bytes and may include padding, so the row is found by byte offset before the
// cast to 32-bit texels.
inline const uint32_t* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// First pixel whose centre is at or after edge e.
inline int CoverStart(float e) { return static_cast<int>(std::ceil(e - 0.5f)); }
}  // namespace

// Both limits are at least 1: stripRows_ divides the height in FlushInto, and the calling thread
// always draws. Resize then allocates the image and sets the clip.
SoftwareRenderDevice::SoftwareRenderDevice(int width, int height, int maxThreads, int stripRows)
    : maxThreads_(std::max(1, maxThreads)), stripRows_(std::max(1, stripRows)) {
  Resize(width, height);
}

// The flag is set under the mutex so the helper cannot miss it between testing its condition and
// going to sleep. The join is needed because destroying a joinable std::thread ends the program.
SoftwareRenderDevice::~SoftwareRenderDevice() {
  if (!helper_.joinable()) return;
  {
    std::lock_guard lock(helperMutex_);
    helperQuit_ = true;
  }
  helperWake_.notify_one();
  helper_.join();
}

// Starts the helper once and keeps it for later frames. It sleeps until the generation differs
// from the last one it saw, so a job posted while the thread is still starting is not lost. The
// mutex is released during the job, because the flushing thread needs it to begin its own wait.
void SoftwareRenderDevice::StartHelper() {
  if (helper_.joinable()) return;
  helper_ = std::thread([this] {
    uint64_t seen = 0;
    std::unique_lock lock(helperMutex_);
    for (;;) {
      helperWake_.wait(lock, [&] { return helperQuit_ || helperGeneration_ != seen; });
      if (helperQuit_) return;
      seen = helperGeneration_;
      std::function<void()> job = helperJob_;
      lock.unlock();
      job();
      lock.lock();
      // Published under the mutex, which also makes the helper's pixels visible to the thread that
      // waits for this value.
      helperFinished_ = seen;
      helperDone_.notify_one();
    }
  });
}

std::unique_ptr<RenderDevice> RenderDevice::CreateSoftware(int width, int height) {
  return std::make_unique<SoftwareRenderDevice>(width, height);
}

std::string SoftwareRenderDevice::Describe() const {
  // The same cap of two threads that FlushInto applies.
  return "our software rasteriser (" + std::to_string(std::min(maxThreads_, 2)) + " threads at most)";
}

// Recorded commands are dropped, since their clips belong to the old size. The image becomes
// opaque black and is never smaller than 1 x 1.
void SoftwareRenderDevice::Resize(int width, int height) {
  commands_.clear();
  meshVertices_.clear();
  hasClear_ = false;
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
  clip_ = {0, 0, width_, height_};
}

// Paints nothing yet: the packed colour is kept and each strip is filled with it just before its
// commands run. Alpha is forced to 1 so the frame starts out opaque.
void SoftwareRenderDevice::Clear(Color color) {
  // Everything recorded so far would be painted over: forget it.
  commands_.clear();
  meshVertices_.clear();
  hasClear_ = true;
  clearColor_ = Pack(color.WithAlpha(1.0f));
  clip_ = {0, 0, width_, height_};
}

// Draws the recorded commands and hands each finished strip to the sink, if there is one. With two
// threads the sink may be called from both at once and out of order from top to bottom, so it must
// allow for that. Afterwards the commands are gone but pixels_ keeps the frame, which is what a
// flush with nothing new passes on.
void SoftwareRenderDevice::FlushInto(const StripSink& sink) {
  if (commands_.empty() && !hasClear_) {
    // Nothing new: the last frame is still what the sink must see.
    if (sink) sink(0, height_, pixels_.data());
    return;
  }
  // Rows of the frame of each command, so a strip skips what does not reach it.
  for (Command& cmd : commands_) {
    float lo = 1e30f, hi = -1e30f;
    if (cmd.mesh) {
      for (uint32_t v = cmd.firstVertex; v < cmd.firstVertex + cmd.vertexCount; ++v) {
        lo = std::min(lo, meshVertices_[v].position.y);
        hi = std::max(hi, meshVertices_[v].position.y);
      }
    } else {
      for (const glm::vec2& c : cmd.corners) {
        lo = std::min(lo, c.y);
        hi = std::max(hi, c.y);
      }
    }
    // Uses the same centre rule as the rasterisers, so a strip that is skipped has no pixel to
    // draw. A top far above or a bottom far below the frame falls back to the frame's own limit,
    // as such a float does not fit an int.
    cmd.rowBegin = std::max(cmd.clip.y0, lo > -1e9f ? CoverStart(lo) : 0);
    cmd.rowEnd = std::min(cmd.clip.y1, hi < 1e9f ? CoverStart(hi) : height_);
  }
  const int stripRows = stripRows_;
  // Rounds up so a shorter last strip is included: 100 rows in strips of 32 make 4, the last one
  // with 4 rows.
  int strips = (height_ + stripRows - 1) / stripRows;
  // hardware_concurrency may return 0 when it does not know; the clamp turns that into one thread.
  int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(maxThreads_, 2));
  // A frame of 127 rows stays on one thread, one of 128 may use two.
  threads = std::min(threads, std::max(1, height_ / kMinRowsPerThread));
  // The frame is drawn strip by strip (a strip of the frame stays in the processor's cache
  // while every command touching it is drawn); each thread takes the next strip nobody has
  // taken, so a thread slowed down by the system simply draws fewer strips.
  std::atomic<int> nextStrip{0};
  auto run = [this, strips, stripRows, &nextStrip, &sink] {
    // The atomic increment gives each strip number to one thread only. Strips share no rows, so
    // pixels_ needs no lock.
    for (int strip = nextStrip++; strip < strips; strip = nextStrip++) {
      Clip area{0, strip * stripRows, width_, std::min(height_, (strip + 1) * stripRows)};
      if (hasClear_) {
        std::fill(pixels_.begin() + static_cast<ptrdiff_t>(area.y0) * width_,
                  pixels_.begin() + static_cast<ptrdiff_t>(area.y1) * width_, clearColor_);
      }
      // Recorded order is the painting order: a later command blends over what earlier ones left
      // in this strip.
      for (const Command& cmd : commands_) {
        if (cmd.rowEnd <= area.y0 || cmd.rowBegin >= area.y1) continue;
        Clip c{std::max(cmd.clip.x0, area.x0), std::max(cmd.clip.y0, area.y0), std::min(cmd.clip.x1, area.x1),
               std::min(cmd.clip.y1, area.y1)};
        if (c.x0 >= c.x1 || c.y0 >= c.y1) continue;
        if (!cmd.mesh) {
          RasterQuad(cmd, c);
          continue;
        }
        for (uint32_t v = cmd.firstVertex; v + 2 < cmd.firstVertex + cmd.vertexCount; v += 3) {
          RasterTriangle(cmd.texture, meshVertices_[v], meshVertices_[v + 1], meshVertices_[v + 2], c);
        }
      }
      if (sink) sink(area.y0, area.y1, pixels_.data() + static_cast<size_t>(area.y0) * width_);
    }
  };
  // Each pixel still sees every command in order, so the result is the same as drawing on one
  // thread, whatever the number of threads.
  if (threads > 1) {
    StartHelper();
    {
      std::lock_guard lock(helperMutex_);
      // The job refers to run and, through it, to locals of this call. The wait below must
      // therefore finish before the function returns.
      helperJob_ = [&run] { run(); };
      ++helperGeneration_;
    }
    helperWake_.notify_one();
  }
  // The calling thread takes strips as well, so the frame gets done even if the helper wakes late.
  run();
  if (threads > 1) {
    std::unique_lock lock(helperMutex_);
    // Running out of strips here does not mean the helper has finished its last one; only a
    // matching generation does.
    helperDone_.wait(lock, [this] { return helperFinished_ == helperGeneration_; });
    helperJob_ = nullptr;
  }
  commands_.clear();
  meshVertices_.clear();
  hasClear_ = false;
}

// Edges follow the pixel centre rule: 10.4 to 15.4 keeps columns 10 to 14. The far edges are
// clamped to at least the near ones, so a clip outside the frame becomes empty instead of
// inverted.
void SoftwareRenderDevice::SetClip(const RectF* clip) {
  if (!clip) {
    clip_ = {0, 0, width_, height_};
    return;
  }
  clip_.x0 = std::clamp(CoverStart(clip->x), 0, width_);
  clip_.y0 = std::clamp(CoverStart(clip->y), 0, height_);
  clip_.x1 = std::clamp(CoverStart(clip->xMax()), clip_.x0, width_);
  clip_.y1 = std::clamp(CoverStart(clip->yMax()), clip_.y0, height_);
}

// Only records the quad. The clip is copied because SetClip may change it long before the command
// is drawn.
void SoftwareRenderDevice::DrawQuad(const Texture* texture, const RectF& source, const glm::vec2 (&corners)[4], Color color) {
  if (color.a <= 0.0f || !texture_ok(texture)) return;
  Command& cmd = commands_.emplace_back();
  cmd.texture = texture;
  cmd.source = source;
  for (int i = 0; i < 4; ++i) cmd.corners[i] = corners[i];
  cmd.color = color;
  cmd.clip = clip_;
}

void SoftwareRenderDevice::RasterQuad(const Command& cmd, const Clip& clip) {
  const Texture* texture = cmd.texture;
  const RectF& source = cmd.source;
  const glm::vec2(&c)[4] = cmd.corners;
  Color color = cmd.color;
  // A quad turned by 90 degrees looks upright but fails this test, since its first edge is
  // vertical; it goes on to the parallelogram path.
  bool axisAligned = IsAxisAlignedQuad(c);
  if (axisAligned) {
    RasterAxisAligned(texture, source, c, color, clip);
    return;
  }
  // The diagonals of a parallelogram share their midpoint, so c0 + c2 equals c1 + c3. Corners
  // (0,0), (10,0), (14,8), (4,8) give (14,8) both times and a gap of zero.
  glm::vec2 diagonalGap = (c[0] + c[2]) - (c[1] + c[3]);
  if (std::fabs(diagonalGap.x) <= kAxisAlignedTolerancePixels && std::fabs(diagonalGap.y) <= kAxisAlignedTolerancePixels) {
    RasterParallelogram(texture, source, c, color, clip);  // any rotated, scaled or sheared sprite
    return;
  }
  float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
  float th = texture ? static_cast<float>(texture->height()) : 1.0f;
  Vertex v[4] = {{c[0], {source.x / tw, source.y / th}, color},
                 {c[1], {source.xMax() / tw, source.y / th}, color},
                 {c[2], {source.xMax() / tw, source.yMax() / th}, color},
                 {c[3], {source.x / tw, source.yMax() / th}, color}};
  // Any other shape is split along the diagonal from c0 to c2. The fill rule in RasterTriangle
  // gives pixels on that diagonal to one half, so translucent quads show no seam.
  RasterTriangle(texture, v[0], v[1], v[2], clip);
  RasterTriangle(texture, v[0], v[2], v[3], clip);
}

void SoftwareRenderDevice::RasterAxisAligned(const Texture* texture, const RectF& source, const glm::vec2 (&c)[4],
                                             Color color, const Clip& clip) {
  // Mirrored corners only change which texel is looked up; the target rectangle itself is put in
  // ascending order.
  bool flipX = c[0].x > c[1].x, flipY = c[0].y > c[3].y;
  float fx0 = std::min(c[0].x, c[1].x), fx1 = std::max(c[0].x, c[1].x);
  float fy0 = std::min(c[0].y, c[3].y), fy1 = std::max(c[0].y, c[3].y);
  if (fx1 - fx0 <= 0.0f || fy1 - fy0 <= 0.0f) return;
  // Start and end use the same rounding, so two rectangles that share an edge neither overlap nor
  // leave a gap.
  int x0 = std::max(CoverStart(fx0), clip.x0), x1 = std::min(CoverStart(fx1), clip.x1);
  int y0 = std::max(CoverStart(fy0), clip.y0), y1 = std::min(CoverStart(fy1), clip.y1);
  if (x0 >= x1 || y0 >= y1) return;

  uint32_t tr = Weight(ToChannel(color.r)), tg = Weight(ToChannel(color.g));
  uint32_t tb = Weight(ToChannel(color.b)), ta = Weight(ToChannel(color.a));
  if (!texture || texture->isUniform()) {
    // Solid rectangles, and textures of one colour (plain panels): no texel lookups at all.
    uint32_t packed = texture ? Tint(texture->uniformTexel(), tr, tg, tb, ta) : Pack(color);
    // With one colour for the whole rectangle, its alpha decides once between skipping, filling
    // and blending.
    uint32_t a = packed >> 24;
    if (a == 0) return;
    uint32_t src = packed | 0xFF000000u;
    for (int y = y0; y < y1; ++y) {
      uint32_t* d = &pixels_[static_cast<size_t>(y) * width_];
      if (a == 255) std::fill(d + x0, d + x1, src);
      else for (int x = x0; x < x1; ++x) d[x] = Blend(d[x], src, Weight(a));
    }
    return;
  }
  const SDL_Surface* s = texture->surface();
  if (!s) return;
  // Texel column of each pixel centre, stepped in fixed point; rows likewise.
  int sx = std::clamp(static_cast<int>(source.x), 0, s->w - 1), sy = std::clamp(static_cast<int>(source.y), 0, s->h - 1);
  // At least one texel, and never past the surface's edge: sx is at most s->w - 1, so the upper
  // limit is 1 or more.
  int sw = std::clamp(static_cast<int>(source.w), 1, s->w - sx), sh = std::clamp(static_cast<int>(source.h), 1, s->h - sy);
  // Texels per output pixel. A source 16 wide drawn 32 wide gives du = 0.5 and a step of 32768;
  // starting on the left edge, u0 is 16384, so the first pixels read texel columns 0, 0, 1, 1.
  double du = sw / static_cast<double>(fx1 - fx0), dv = sh / static_cast<double>(fy1 - fy0);
  int64_t uStep = static_cast<int64_t>(du * (1 << kFixedShift));
  int64_t u0 = static_cast<int64_t>(((x0 + 0.5) - fx0) * du * (1 << kFixedShift));
  // Weight reaches 256 only for a channel byte of 255, so this holds exactly when the tint changes
  // nothing.
  bool white = tr == 256 && tg == 256 && tb == 256 && ta == 256;
  // The columns are the same for every row, so they are worked out once; the buffer is kept
  // between calls to save allocations.
  static thread_local std::vector<int> columns;
  columns.resize(static_cast<size_t>(x1 - x0));
  for (int i = 0; i < x1 - x0; ++i) {
    // The minimum catches rounding that would step one texel past the source. Mirroring counts
    // back from the last column.
    int u = static_cast<int>(std::min<int64_t>((u0 + uStep * i) >> kFixedShift, sw - 1));
    columns[i] = sx + (flipX ? sw - 1 - u : u);
  }
  const int* col = columns.data();
  const int n = x1 - x0;
  uint32_t* out = pixels_.data();
  // Tints that keep texels opaque let opaque runs be stored without blending.
  bool opaqueTint = ta == 256;
  for (int y = y0; y < y1; ++y) {
    int v = std::min(static_cast<int>(((y + 0.5) - fy0) * dv), sh - 1);
    int texRow = sy + (flipY ? sh - 1 - v : v);
    const uint32_t* __restrict srcRow = Row(s, texRow);
    uint32_t* __restrict d = out + static_cast<size_t>(y) * width_ + x0;
    // Pixels [i0, i1) map into the row's opaque run (columns are monotonic).
    int i0 = 0, i1 = 0;
    // With a translucent tint nothing may be stored unblended. The run then stays empty at 0, and
    // the last loop of each branch handles the whole row.
    if (opaqueTint) {
      // Plain locals: lambdas below capture them (clang 14 cannot capture structured bindings).
      const auto run = texture->OpaqueRun(texRow);
      const int ob = run.first, oe = run.second;
      if (oe > ob) {
        if (!flipX) {
          // Columns 0 0 1 1 2 2 3 3 with an opaque run of [1, 3) give i0 = 2 and i1 = 6.
          i0 = static_cast<int>(std::lower_bound(col, col + n, ob) - col);
          i1 = static_cast<int>(std::lower_bound(col + i0, col + n, oe) - col);
        } else {
          // Mirrored columns descend, so the run's end is met first: 3 3 2 2 1 1 0 0 with a run of
          // [1, 3) again gives 2 and 6.
          i0 = static_cast<int>(std::partition_point(col, col + n, [&](int c) { return c >= oe; }) - col);
          i1 = static_cast<int>(std::partition_point(col + i0, col + n, [&](int c) { return c >= ob; }) - col);
        }
      }
    }
    if (white) {
      for (int i = 0; i < i0; ++i) Plot(d[i], srcRow[col[i]]);
      for (int i = i0; i < i1; ++i) d[i] = srcRow[col[i]];
      for (int i = i1; i < n; ++i) Plot(d[i], srcRow[col[i]]);
    } else {
      auto tinted = [&](int i) {
        uint32_t t = srcRow[col[i]];
        if ((t >> 24) != 0) Plot(d[i], Tint(t, tr, tg, tb, ta));
      };
      for (int i = 0; i < i0; ++i) tinted(i);
      // The texels here are opaque and the tint's alpha weight is 256, so the result keeps alpha
      // 255 and can be stored directly.
      for (int i = i0; i < i1; ++i) d[i] = Tint(srcRow[col[i]], tr, tg, tb, 256);
      for (int i = i1; i < n; ++i) tinted(i);
    }
  }
}

// Solves each row for the span where s and t both lie in 0 to 1, then walks it with fixed steps.
// Take corners (10,0), (10,10), (0,10), (0,0), a quarter turn: det is 100, dsdy 0.1 and dtdx -0.1.
// In row 3, s is 0.35 throughout and t is 1 - 0.1 * x, so the span is x from 0 to 10.
void SoftwareRenderDevice::RasterParallelogram(const Texture* texture, const RectF& source, const glm::vec2 (&c)[4],
                                               Color color, const Clip& clip) {
  // Inverse of P = c0 + s * (c1 - c0) + t * (c3 - c0): s and t are linear in the pixel position,
  // so each row is one span with constant steps.
  glm::vec2 e1 = c[1] - c[0], e2 = c[3] - c[0];
  float det = e1.x * e2.y - e1.y * e2.x;
  // Without area the corners have no inverse, and the division below would fail.
  if (std::fabs(det) < 1e-6f) return;
  float inv = 1.0f / det;
  // s = (e2.y * dx - e2.x * dy) * inv, t = (-e1.y * dx + e1.x * dy) * inv with d = P - c0.
  float dsdx = e2.y * inv, dsdy = -e2.x * inv, dtdx = -e1.y * inv, dtdy = e1.x * inv;
  float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  int y0 = std::max(CoverStart(minY), clip.y0), y1 = std::min(CoverStart(maxY), clip.y1);
  int bx0 = std::max(CoverStart(minX), clip.x0), bx1 = std::min(CoverStart(maxX), clip.x1);
  if (y0 >= y1 || bx0 >= bx1) return;
  const SDL_Surface* s = texture ? texture->surface() : nullptr;
  int sx = 0, sy = 0, sw = 1, sh = 1;
  if (s) {
    sx = std::clamp(static_cast<int>(source.x), 0, s->w - 1);
    sy = std::clamp(static_cast<int>(source.y), 0, s->h - 1);
    sw = std::clamp(static_cast<int>(source.w), 1, s->w - sx);
    sh = std::clamp(static_cast<int>(source.h), 1, s->h - sy);
  }
  uint32_t tr = Weight(ToChannel(color.r)), tg = Weight(ToChannel(color.g));
  uint32_t tb = Weight(ToChannel(color.b)), ta = Weight(ToChannel(color.a));
  uint32_t solid = Pack(color);
  bool white = tr == 256 && tg == 256 && tb == 256 && ta == 256;
  // Span of x where lo <= a + k * x < hi, intersected into [xs, xe).
  auto limit = [](double a, double k, double lo, double hi, double& xs, double& xe) {
    // The value does not change along the row, so the row lies either wholly inside the range or
    // wholly outside; outside, the span is made empty.
    if (std::fabs(k) < 1e-12) {
      if (a < lo || a >= hi) xe = xs - 1;
      return;
    }
    double p = (lo - a) / k, q = (hi - a) / k;
    // With a negative slope the upper limit is crossed first, so the two crossings trade places.
    if (p > q) std::swap(p, q);
    xs = std::max(xs, p);
    xe = std::min(xe, q);
  };
  const double kOne = 1 << kFixedShift;
  for (int y = y0; y < y1; ++y) {
    double dy = (y + 0.5) - c[0].y;
    // s and t at the pixel centre x + 0.5 are sRow + dsdx * (x + 0.5 - c0.x).
    double sRow = dsdy * dy - dsdx * c[0].x, tRow = dtdy * dy - dtdx * c[0].x;
    double xs = -1e30, xe = 1e30;
    limit(sRow, dsdx, 0.0, 1.0, xs, xe);
    limit(tRow, dtdx, 0.0, 1.0, xs, xe);
    if (xe <= xs) continue;
    // Spans are rounded to pixel centres like the edges elsewhere, then held within the bounding
    // box, which already includes the clip.
    int x0 = std::max(static_cast<int>(std::ceil(xs - 0.5)), bx0);
    int x1 = std::min(static_cast<int>(std::ceil(xe - 0.5)), bx1);
    if (x0 >= x1) continue;
    double s0 = sRow + dsdx * (x0 + 0.5), t0 = tRow + dtdx * (x0 + 0.5);
    int64_t su = static_cast<int64_t>(s0 * sw * kOne), sv = static_cast<int64_t>(t0 * sh * kOne);
    int64_t du = static_cast<int64_t>(dsdx * sw * kOne), dv = static_cast<int64_t>(dtdx * sh * kOne);
    uint32_t* d = &pixels_[static_cast<size_t>(y) * width_];
    for (int x = x0; x < x1; ++x, su += du, sv += dv) {
      if (!s) {
        Plot(d[x], solid);
        continue;
      }
      // Fixed-point steps lose a little to rounding and may land just outside at the ends of a
      // span; the clamp keeps the lookup inside the source rectangle.
      int u = std::clamp(static_cast<int>(su >> kFixedShift), 0, sw - 1);
      int v = std::clamp(static_cast<int>(sv >> kFixedShift), 0, sh - 1);
      uint32_t t = Row(s, sy + v)[sx + u];
      if ((t >> 24) == 0) continue;
      Plot(d[x], white ? t : Tint(t, tr, tg, tb, ta));
    }
  }
}

// Copies the vertices, since the caller's arrays need not outlive the call. Indexed triangles are
// written out as three vertices each, so FlushInto can walk them in threes without indices.
void SoftwareRenderDevice::DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (!texture_ok(texture)) return;
  int n = static_cast<int>(vertices.size());
  Command& cmd = commands_.emplace_back();
  cmd.mesh = true;
  cmd.texture = texture;
  cmd.clip = clip_;
  cmd.firstVertex = static_cast<uint32_t>(meshVertices_.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A triangle with an index outside the vertices is left out; the others are still drawn.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    meshVertices_.push_back(vertices[a]);
    meshVertices_.push_back(vertices[b]);
    meshVertices_.push_back(vertices[c]);
  }
  cmd.vertexCount = static_cast<uint32_t>(meshVertices_.size()) - cmd.firstVertex;
}

// Tests every pixel centre in the clipped bounding box against the three edges. Divided by the
// signed area, the edge values become weights that add up to 1 and are positive inside for either
// winding. For (0,0), (4,0), (0,4) the area is 16, and the centre (1.5, 1.5) gets 0.25, 0.375 and
// 0.375.
void SoftwareRenderDevice::RasterTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c,
                                          const Clip& clip) {
  glm::vec2 p0 = a.position, p1 = b.position, p2 = c.position;
  float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
  if (std::fabs(area) < 1e-6f) return;
  int x0 = std::max(CoverStart(std::min({p0.x, p1.x, p2.x})), clip.x0);
  int x1 = std::min(CoverStart(std::max({p0.x, p1.x, p2.x})), clip.x1);
  int y0 = std::max(CoverStart(std::min({p0.y, p1.y, p2.y})), clip.y0);
  int y1 = std::min(CoverStart(std::max({p0.y, p1.y, p2.y})), clip.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const SDL_Surface* s = texture ? texture->surface() : nullptr;
  float inv = 1.0f / area;
  // Top-left fill rule: a pixel centre exactly on an edge belongs to one triangle only.
  auto edge = [](glm::vec2 e0, glm::vec2 e1, float px, float py) {
    return (e1.x - e0.x) * (py - e0.y) - (e1.y - e0.y) * (px - e0.x);
  };
  auto bias = [&](glm::vec2 e0, glm::vec2 e1) {
    glm::vec2 d = e1 - e0;
    // With y down, a positive area runs clockwise on screen: left edges go up and top edges go
    // right. The other winding reverses both. Edges of the remaining kinds get a tiny negative
    // bias, which rejects a weight of exactly 0.
    bool topLeft = area > 0 ? (d.y < 0 || (d.y == 0 && d.x > 0)) : (d.y > 0 || (d.y == 0 && d.x < 0));
    return topLeft ? 0.0f : -1e-6f;
  };
  float b0 = bias(p1, p2), b1 = bias(p2, p0), b2 = bias(p0, p1);
  // One colour for all three corners is packed once here instead of being interpolated for each
  // pixel.
  bool sameColour = a.color == b.color && b.color == c.color;
  uint32_t flat = Pack(a.color);
  for (int y = y0; y < y1; ++y) {
    float py = y + 0.5f;
    uint32_t* row = &pixels_[static_cast<size_t>(y) * width_];
    for (int x = x0; x < x1; ++x) {
      float px = x + 0.5f;
      float w0 = edge(p1, p2, px, py) * inv, w1 = edge(p2, p0, px, py) * inv, w2 = edge(p0, p1, px, py) * inv;
      if (w0 + b0 < 0.0f || w1 + b1 < 0.0f || w2 + b2 < 0.0f) continue;
      uint32_t col;
      if (sameColour) {
        col = flat;
      } else {
        Color k{a.color.r * w0 + b.color.r * w1 + c.color.r * w2, a.color.g * w0 + b.color.g * w1 + c.color.g * w2,
                a.color.b * w0 + b.color.b * w1 + c.color.b * w2, a.color.a * w0 + b.color.a * w1 + c.color.a * w2};
        col = Pack(k);
      }
      uint32_t src = col;
      if (s) {
        float u = a.uv.x * w0 + b.uv.x * w1 + c.uv.x * w2;
        float v = a.uv.y * w0 + b.uv.y * w1 + c.uv.y * w2;
        // Coordinates from 0 to 1 cover the whole surface. A value of 1 would give s->w, one
        // column too far, so it is clamped to the last texel.
        int tx = std::clamp(static_cast<int>(u * s->w), 0, s->w - 1);
        int ty = std::clamp(static_cast<int>(v * s->h), 0, s->h - 1);
        uint32_t t = Row(s, ty)[tx];
        src = Tint(t, Weight(col & 0xFF), Weight((col >> 8) & 0xFF), Weight((col >> 16) & 0xFF), Weight(col >> 24));
      }
      Plot(row[x], src);
    }
  }
}

// Flushes first, as recorded commands are not in pixels_ yet. The words are copied as they are:
// with red in the lowest byte, a little-endian machine stores them in R, G, B, A order.
bool SoftwareRenderDevice::ReadPixels(Image& out) {
  Flush();
  out.width = width_;
  out.height = height_;
  out.pixels.resize(pixels_.size() * 4);
  std::memcpy(out.pixels.data(), pixels_.data(), out.pixels.size());
  return true;
}

}  // namespace hush
