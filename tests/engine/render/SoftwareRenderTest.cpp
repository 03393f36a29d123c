#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {
// Packed as red, green, blue, alpha from the highest byte to the lowest, the same layout that
// Image::At returns and Texture::Solid takes.
constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kGreen = 0x00FF00FF;

// A 160 x 90 frame through a camera showing 16 x 9 units: 10 pixels per unit, origin at the centre.
struct Scene {
  // Declared before the device so that it is built first and destroyed last: the engine is still
  // there while the device goes away.
  TestHarness h{{.screenWidth = 160, .screenHeight = 90}};
  std::unique_ptr<RenderDevice> device = RenderDevice::CreateSoftware(160, 90);
  Camera* camera = nullptr;
  Scene() {
    RenderSystem::Get().SetDevice(device.get());
    GameObject* cam = GameObject::Create("Cam");
    camera = cam->AddComponent<Camera>();
    // Half the height of the view: 9 units over 90 pixels gives the 10 pixels per unit that the
    // pixel positions in the tests are worked out from.
    camera->orthographicSize = 4.5f;
    camera->backgroundColor = Color{0, 0, 0, 1};
  }
  // This body runs before the members are destroyed, so the render system has let go of the device
  // by the time the unique_ptr frees it.
  ~Scene() { RenderSystem::Get().SetDevice(nullptr); }
  SpriteRenderer* Square(glm::vec2 at, float units, uint32_t rgba, int order) {
    GameObject* go = GameObject::Create("Square");
    go->transform().localPosition = {at.x, at.y, 0.0f};
    // The texture is 2 texels wide, so dividing 2 by the wanted size gives the scale: for units =
    // 2 it is 1 texel per unit, a square of 2 units or 20 pixels.
    auto* sr = go->AddComponent<SpriteRenderer>(Sprite{.texture = Texture::Solid(2, 2, rgba), .pixelsPerUnit = 2.0f / units});
    sr->sortingOrder = order;
    return sr;
  }
  Image Frame() {
    // The step is what draws, so changes made to the scene since the last call show up in the
    // image returned here.
    h.Step();
    Image img;
    EXPECT_TRUE(device->ReadPixels(img));
    return img;
  }
};

TEST(SoftwareRender, SortingOrderDecidesWhatIsOnTopWhateverTheCreationOrder) {
  Scene s;
  s.Square({0, 0}, 2.0f, kRed, 5);
  s.Square({0, 0}, 2.0f, kBlue, 1);
  // Spans 0 to 2 units, which is pixels 80 to 100, while red and blue span 70 to 90. Column 95
  // therefore shows green alone.
  SpriteRenderer* side = s.Square({1.0f, 0}, 2.0f, kGreen, 1);
  side->sortingLayer = -1;  // a lower layer is under every order of the default one
  Image img = s.Frame();
  EXPECT_EQ(img.width, 160);
  EXPECT_EQ(img.height, 90);
  EXPECT_EQ(img.At(80, 45), kRed);
  EXPECT_EQ(img.At(95, 45), kGreen);    // only the green one reaches 1.0 .. 2.0 units right
  EXPECT_EQ(img.At(5, 5), 0x000000FFu);  // background
}

// Bodies sorted by their feet overlap: the one standing lower draws in front, whichever was
// made first, and the order follows them as they move; the sorting order still comes first.
TEST(SoftwareRender, BodiesSortedByFeetPutTheLowerOneInFront) {
  for (bool redFirst : {true, false}) {
    SCOPED_TRACE(redFirst ? "red made first" : "blue made first");
    Scene s;
    SpriteRenderer* red = nullptr;
    SpriteRenderer* blue = nullptr;
    // Created before or after blue depending on the pass, with everything else equal, so that
    // creation order cannot be what decides the result.
    if (redFirst) red = s.Square({0, -0.5f}, 2.0f, kRed, 3);
    blue = s.Square({0, 0.5f}, 2.0f, kBlue, 3);
    if (!redFirst) red = s.Square({0, -0.5f}, 2.0f, kRed, 3);
    red->sortByFeet = blue->sortByFeet = true;
    // Red reaches from -1.5 to 0.5 and blue from -0.5 to 1.5, so both cover the centre pixel. Red
    // still covers it after the move to 0.6, where its lower edge is at -0.4 and blue's at -0.5.
    EXPECT_EQ(s.Frame().At(80, 45), kRed);  // red stands lower
    red->transform().localPosition.y = 0.6f;
    EXPECT_EQ(s.Frame().At(80, 45), kBlue);  // red walked up behind blue
    red->sortingOrder = 4;
    EXPECT_EQ(s.Frame().At(80, 45), kRed);  // a higher order is on top wherever it stands
  }
}

TEST(SoftwareRender, TintFlipAndClipOfScreenItems) {
  Scene s;
  struct Overlay : DrawSource {
    void SubmitDraw(DrawList& list) override {
      list.SetOrder({.space = DrawSpace::Screen});
      list.AddRect({0, 0, 40, 40}, Color{1, 1, 1, 1});
      list.PushClip({100, 0, 10, 90});
      list.AddRect({90, 0, 40, 90}, Color{0, 1, 0, 1});  // only x 100..110 survive
      // Without the pop the translucent texture below, at x 0 to 20, would fall outside the clip
      // and vanish.
      list.PopClip();
      TextureRef white = Texture::Solid(2, 2, 0xFFFFFFFF);
      list.AddTexture(white, {0, 50, 20, 20}, Color{1, 0, 0, 0.5f});  // half red over black
    }
  } overlay;
  RenderSystem::Get().AddSource(&overlay);
  Image img = s.Frame();
  // The overlay lives on this function's stack, so it has to be unregistered before the function
  // returns.
  RenderSystem::Get().RemoveSource(&overlay);
  EXPECT_EQ(img.At(10, 10), 0xFFFFFFFFu);
  // Columns 95 and 115 are inside the green rectangle, which runs from 90 to 130, but on either
  // side of the clip. They must stay background.
  EXPECT_EQ(img.At(95, 45), 0x000000FFu);
  EXPECT_EQ(img.At(105, 45), kGreen);
  EXPECT_EQ(img.At(115, 45), 0x000000FFu);
  uint32_t half = img.At(10, 60);
  // The top byte is red: half of 255 is about 128, and the slack allows for rounding in the blend.
  // The next check takes green and blue together, which must both stay zero.
  EXPECT_NEAR(static_cast<int>(half >> 24), 128, 2);
  EXPECT_EQ((half >> 8) & 0xFFFF, 0u);
}

TEST(SoftwareRender, SameSceneGivesTheSamePixelsAndRotatedSpritesDraw) {
  // Each call builds and tears down its own Scene, so equal images also mean that nothing from the
  // first run leaks into the second.
  auto render = [] {
    Scene s;
    SpriteRenderer* sr = s.Square({-3.0f, 1.0f}, 2.0f, kBlue, 0);
    sr->transform().SetEulerAngles({0, 0, 30.0f});
    s.Square({3.0f, -1.0f}, 1.0f, kRed, 0)->flipX = true;
    return s.Frame();
  };
  Image a = render(), b = render();
  EXPECT_EQ(a.pixels, b.pixels);
  // (-3, 1) lands at 80 - 30 = 50 and 45 - 10 = 35, since y points up in the world and down in the
  // image. A centre stays put under rotation.
  EXPECT_EQ(a.At(50, 35), kBlue);  // centre of the rotated square
  EXPECT_EQ(a.At(110, 55), kRed);
}

TEST(SoftwareRender, StripsAndThreadsNeverChangeThePixels) {
  // A texture with an alpha ramp, so blending and opaque runs both show.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Rows are stepped by the pitch, which may be larger than 16 * 4 bytes. In this format the
      // bytes lie in memory as red, green, blue, alpha on every platform.
      auto* p = static_cast<uint8_t*>(surf->pixels) + y * surf->pitch + x * 4;
      p[0] = static_cast<uint8_t>(x * 16);
      p[1] = static_cast<uint8_t>(y * 16);
      p[2] = 200;
      // Alpha is 0 at x = 8 and grows by 40 per column to either side. Columns 0, 1 and 15 reach
      // the cap of 255, so each row holds clear, partly clear and opaque texels.
      p[3] = static_cast<uint8_t>(std::min(255, std::abs(x - 8) * 40));
    }
  }
  TextureRef tex = Texture::FromSurface(surf, "ramp");
  auto draw = [&](SoftwareRenderDevice& d) {
    d.Clear(Color{0.1f, 0.2f, 0.3f, 1.0f});
    for (int i = 0; i < 40; ++i) {
      float a = i * 0.37f, r = 10.0f + i * 1.3f;
      glm::vec2 c(128.0f + std::cos(a) * 70.0f, 100.0f + std::sin(a * 1.3f) * 80.0f);
      // The second axis is the first turned by 90 degrees and shortened to 0.7, so the corners
      // form a rotated rectangle. Angle and size change with i, which gives edges at many slopes.
      glm::vec2 ux(std::cos(a) * r, std::sin(a) * r), uy(-ux.y * 0.7f, ux.x * 0.7f);
      glm::vec2 corners[4] = {c - ux - uy, c + ux - uy, c + ux + uy, c - ux + uy};
      // The corners start at the right instead of the left, so the texture is mirrored on a quad
      // whose sides are parallel to the axes.
      if (i % 3 == 0) {  // upright, flipped
        corners[0] = c + glm::vec2(r, -r);
        corners[1] = c + glm::vec2(-r, -r);
        corners[2] = c + glm::vec2(-r, r);
        corners[3] = c + glm::vec2(r, r);
      }
      RectF clip{20.0f + i, 10.0f, 200.0f, 170.0f - i};
      // Every fourth quad is clipped and the others reset the clip. The clip slides right and gets
      // lower with i, so its edges fall on different rows and columns each time.
      d.SetClip(i % 4 == 0 ? &clip : nullptr);
      d.DrawQuad(i % 5 == 0 ? nullptr : tex.get(), {2, 1, 13, 14}, corners, Color{1.0f, 0.8f, 0.6f, 0.3f + 0.017f * i});
    }
    const Vertex tri[3] = {{{5, 190}, {0, 0}, {1, 0, 0, 1}}, {{250, 150}, {1, 0}, {0, 1, 0, 0.5f}}, {{120, 5}, {0, 1}, {0, 0, 1, 1}}};
    const int idx[3] = {0, 1, 2};
    d.SetClip(nullptr);
    d.DrawMesh(tex.get(), tri, idx);
  };
  // Both devices have the same size and get the same calls. Only the last two arguments differ, so
  // a differing pixel can come only from how the work is divided up.
  SoftwareRenderDevice one(256, 200, 1, 10000), striped(256, 200, 2, 7);
  draw(one);
  draw(striped);
  Image a, b;
  ASSERT_TRUE(one.ReadPixels(a));
  ASSERT_TRUE(striped.ReadPixels(b));
  EXPECT_EQ(a.pixels, b.pixels);
  std::set<uint32_t> colours;
  // A step of 37 shares no factor with the width of 256, so the samples wander over all columns
  // instead of reading the same few. Two blank images would be equal too, which is what this check
  // rules out.
  for (int i = 0; i < a.width * a.height; i += 37) colours.insert(a.At(i % a.width, i / a.width));
  EXPECT_GT(colours.size(), 50u);  // the scene really drew something varied
}

TEST(SoftwareRender, RenderersOutsideEveryCameraAreNotVisible) {
  Scene s;
  // The view reaches 8 units to each side. This square spans 7 to 8 and is inside, the next one
  // spans 8.5 to 9.5 and is outside.
  SpriteRenderer* in = s.Square({7.5f, 0}, 1.0f, kRed, 0);
  SpriteRenderer* out = s.Square({9.0f, 0}, 1.0f, kRed, 0);
  // In the middle of the view, so only being disabled can make it invisible.
  SpriteRenderer* off = s.Square({0, 0}, 1.0f, kRed, 0);
  off->SetEnabled(false);
  // Visibility is known also without a device (headless runs without screenshots).
  RenderSystem::Get().SetDevice(nullptr);
  s.h.Step();
  EXPECT_TRUE(in->isVisible());
  EXPECT_FALSE(out->isVisible());
  EXPECT_FALSE(off->isVisible());
  out->transform().localPosition.x = 8.2f;  // overlaps the edge at 8.0
  s.h.Step();
  EXPECT_TRUE(out->isVisible());
}

TEST(Assets, MissingImageAndFontGiveOneLineAndNoCrash) {
  Scene s;
  // The process id keeps test processes that run at the same time from using each other's file.
  std::string broken = (std::filesystem::temp_directory_path() / ("hush-broken-" + std::to_string(::getpid()) + ".png")).string();
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // Load opens it.
  std::ofstream(broken) << "\x89PNG not really an image";
  for (const std::string& name : {std::string("art/no_such_picture.png"), broken}) {
    s.h.log().Clear();
    TextureRef t = Texture::Load(name);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isPlaceholder()) << name;
    EXPECT_EQ(s.h.log().Count(LogLevel::Error), 1) << name;
    EXPECT_TRUE(s.h.log().Contains(LogLevel::Error, std::filesystem::path(name).filename().string())) << name;
  }
  std::filesystem::remove(broken);

  s.h.log().Clear();
  TextStyle style{.font = "No Such Font Family"};
  // Text in an unknown font gives null, unlike a missing image, which gives a placeholder texture.
  // Callers have to check for it.
  EXPECT_EQ(TextCache::Get().Render(style, "hello"), nullptr);
  EXPECT_EQ(TextCache::Get().Render(style, "again"), nullptr);
  EXPECT_EQ(s.h.log().Count(LogLevel::Error), 1);  // once per font, not per text
  EXPECT_TRUE(s.h.log().Contains(LogLevel::Error, "No Such Font Family"));
  s.Frame();  // still draws
}

// Art is decoded when something draws it: a headless run decodes nothing, a panel that never
// opens costs no memory. The size is known at once, from the file's header.
TEST(Assets, PngPixelsAreDecodedOnFirstUseAndBrokenDataDrawsAsTheChecker) {
  TestHarness h;
  const std::string stem = (std::filesystem::temp_directory_path() / ("hush-lazy-" + std::to_string(::getpid()))).string();
  Image img{.width = 3, .height = 2, .pixels = {}};
  for (uint32_t c : {kRed, kGreen, kBlue, 0xFFFFFF80u, 0x00000000u, 0x12345678u}) {
    // Splits each colour into red, green, blue and alpha bytes, the order of the image data: kRed
    // becomes FF 00 00 FF.
    for (int shift : {24, 16, 8, 0}) img.pixels.push_back(static_cast<uint8_t>(c >> shift));
  }
  ASSERT_TRUE(img.SavePng(stem + ".png"));
  TextureRef t = Texture::Load(stem + ".png");
  EXPECT_FALSE(t->isDecoded());
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  // Asked again after the size, because reading width and height must not trigger the decoding.
  EXPECT_FALSE(t->isDecoded());
  const SDL_Surface* s = t->surface();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(t->isDecoded());
  for (int y = 0; y < 2; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    // Three pixels of 4 bytes make 12. Rows are compared one by one because the surface may pad
    // them, while the image data is packed tightly.
    EXPECT_TRUE(std::equal(row, row + 12, img.pixels.begin() + y * 12)) << "row " << y;
  }

  // A good header over broken data: the line comes when the pixels are first needed, and the
  // art draws as the checker at its own size, so layouts keep their shape.
  {
    std::ofstream broken(stem + "-broken.png", std::ios::binary);
    // The 8 byte PNG signature, then the start of the IHDR chunk: its length of 13, its name, and
    // width 40 and height 30 as big-endian numbers. That is enough to learn the size, and the rest
    // is missing.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0,    0,   0,   40,  0,    0,    0,    30};
    broken.write(reinterpret_cast<const char*>(header), sizeof header);
    broken << "no image data at all";
  }
  TextureRef b = Texture::Load(stem + "-broken.png");
  // Still silent at this point: only the header has been read, and the header is good.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(b->width(), 40);
  ASSERT_NE(b->surface(), nullptr);
  EXPECT_EQ(b->surface()->w, 40);
  EXPECT_EQ(b->surface()->h, 30);
  EXPECT_EQ(static_cast<const uint8_t*>(b->surface()->pixels)[1], 0x00);  // magenta and purple, no green
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "hush-lazy-"));

  // With a window, art is decoded ahead on a thread of its own.
  ASSERT_TRUE(img.SavePng(stem + "-ahead.png"));
  TextureRef a = Texture::Load(stem + "-ahead.png");
  EXPECT_FALSE(a->isDecoded());
  // Switched on after the load, so textures that are already waiting must be picked up too. The
  // loop below never asks for the surface, since that would decode on this thread and prove
  // nothing.
  Texture::DecodeAhead(true);
  // Only an upper limit for a slow machine; the loop ends as soon as the texture is decoded.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!a->isDecoded() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Switched off before the check, so that later tests start without decoding ahead whatever the
  // result is here.
  Texture::DecodeAhead(false);
  EXPECT_TRUE(a->isDecoded());
  for (const char* suffix : {".png", "-broken.png", "-ahead.png"}) std::filesystem::remove(stem + suffix);
}

TEST(Assets, PngRoundTripThroughTheLoaderKeepsPixelsAndIsShared) {
  TestHarness h;
  Image img{.width = 3, .height = 2, .pixels = {}};
  const uint32_t colours[6] = {kRed, kGreen, kBlue, 0xFFFFFF80u, 0x00000000u, 0x12345678u};
  for (uint32_t c : colours) {
    for (int shift : {24, 16, 8, 0}) img.pixels.push_back(static_cast<uint8_t>(c >> shift));
  }
  std::string path = (std::filesystem::temp_directory_path() / ("hush-rt-" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(img.SavePng(path));
  TextureRef t = Texture::Load(path);
  ASSERT_FALSE(t->isPlaceholder());
  EXPECT_EQ(Texture::Load(path), t);  // cached by name
  Image back;
  // Compares the file's own pixels too, including colours with partial and zero alpha, whose red,
  // green and blue must come back unchanged.
  ASSERT_TRUE(Image::LoadFile(path, back));
  EXPECT_EQ(back.pixels, img.pixels);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  std::filesystem::remove(path);
}

TEST(TextCache, UnchangedTextIsRasterisedOnce) {
  TestHarness h;
  TextCache& cache = TextCache::Get();
  TextStyle style{.pixelSize = 24};
  TextureRef a = cache.Render(style, "Hushrooms");
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->width(), 40);
  EXPECT_GE(a->height(), 20);
  for (int i = 0; i < 10; ++i) {
    // Steps lie between the calls, so the texture has to survive from frame to frame, not just
    // within one.
    EXPECT_EQ(cache.Render(style, "Hushrooms"), a);
    h.Step();
  }
  EXPECT_EQ(cache.renderCount(), 1);
  TextStyle wrapped = style;
  wrapped.wrapWidth = 60;
  TextureRef w = cache.Render(wrapped, "Hushrooms hide here");
  ASSERT_NE(w, nullptr);
  EXPECT_GT(w->height(), a->height());  // wrapped onto several lines
  EXPECT_EQ(cache.renderCount(), 2);
  // Texts nobody asks for any more are dropped after a while.
  h.Step(400);
  // The test still holds both textures here, so an entry goes by how long it has not been asked
  // for and not by whether someone keeps a reference.
  EXPECT_EQ(cache.size(), 0u);
}

// A window dragged through many sizes asks for texts at a new size in each frame: the fonts of
// sizes no longer asked for are closed after a while, and the one still in use stays open.
TEST(TextCache, FontsOfSizesNoLongerAskedForAreClosed) {
  TestHarness h;
  TextCache& cache = TextCache::Get();
  for (int size = 10; size < 70; ++size) {
    ASSERT_NE(cache.Render({.pixelSize = size}, "Play"), nullptr);
    EXPECT_GT(cache.LineHeight({.pixelSize = 24}), 0);
    h.Step();
  }
  EXPECT_EQ(cache.fontCount(), 60u);  // 24 among them
  for (int frame = 0; frame < 400; ++frame) {
    EXPECT_GT(cache.LineHeight({.pixelSize = 24}), 0);
    h.Step();
  }
  EXPECT_EQ(cache.fontCount(), 1u);
  EXPECT_EQ(cache.size(), 0u);
  ASSERT_NE(cache.Render({.pixelSize = 30}, "Play"), nullptr);  // opened again when asked for again
  EXPECT_EQ(cache.fontCount(), 2u);
}

TEST(Particles, BurstDiesOutAndLoopKeepsEmitting) {
  TestHarness h;
  GameObject* a = GameObject::Create("Burst");
  auto* burst = a->AddComponent<ParticleSystem>(ParticleSettings{.burstCount = 12, .lifetimeMinSeconds = 0.2f, .lifetimeMaxSeconds = 0.5f});
  GameObject* b = GameObject::Create("Loop");
  auto* loop = b->AddComponent<ParticleSystem>(
      ParticleSettings{.burstCount = 0, .ratePerSecond = 30.0f, .durationSeconds = 0.5f, .loop = true});
  // The burst is there as soon as the component is added, before any step.
  EXPECT_EQ(burst->particleCount(), 12);
  // Longer than the longest lifetime of 0.5 seconds, so every particle of the burst must be gone.
  h.StepSeconds(0.6f);
  EXPECT_EQ(burst->particleCount(), 0);
  h.StepSeconds(0.5f);  // past its one-second duration
  EXPECT_FALSE(burst->isPlaying());
  // Far beyond its duration of 0.5 seconds, so only looping can keep it playing.
  h.StepSeconds(3.0f);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_GT(loop->particleCount(), 5);
  loop->Stop();
  // The particles already in the air get a second to age out; Stop is not required to remove them
  // at once.
  h.StepSeconds(1.0f);
  EXPECT_EQ(loop->particleCount(), 0);
}

}  // namespace
}  // namespace hush
