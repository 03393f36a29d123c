/*
 * Builds small canvases in code, submits them to a DrawList and checks the draw items that come
 * out: their order, colour, screen corners, source rectangles and textures. Each test creates a
 * TestHarness first, since its screen size sets the scale between canvas units and pixels, then a
 * canvas with its graphics. Property changes are observed by submitting again and reading the new
 * list, so no frame is stepped. The image tests compare geometry with hand-computed numbers, while
 * the text tests compare texture sizes and the render counter of the shared TextCache. The text
 * tests need an installed font and stop early when no texture or item results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace hush {
namespace {

// The offset is measured from the parent's centre, so with the default 100 x 100 size a rect at
// {300, 0} spans 250..350 canvas units to the right of it. The image is returned rather than the
// rect because the tests mostly adjust image properties; the rect and game object stay reachable
// through it.
UiImage* Solid(const char* name, RectTransform* parent, Color color, glm::vec2 at = {0, 0}) {
  RectTransform* rt = RectTransform::Create(name, parent, {.anchoredPosition = at, .sizeDelta = {100, 100}});
  auto* image = rt->gameObject()->AddComponent<UiImage>();
  image->color = color;
  return image;
}

// A fresh list for each call means that item counts and indices describe this submission alone,
// with nothing left over from an earlier one.
DrawList Submit(Canvas* canvas) {
  DrawList list;
  canvas->SubmitDraw(list);
  return list;
}

TEST(DrawTest, HierarchyOrderAndNestedGroupAlphasMultiply) {
  TestHarness h;
  Canvas* canvas = Canvas::Create({.sortingOrder = 3});
  UiImage* parent = Solid("parent", canvas->rectTransform(), {1, 0, 0, 1});
  UiImage* child = Solid("child", parent->rectTransform(), {0, 1, 0, 0.8f});
  UiImage* sibling = Solid("sibling", canvas->rectTransform(), {0, 0, 1, 1}, {300, 0});
  // The inactive object must add no item, which is why three are expected from four images.
  Solid("hidden", canvas->rectTransform(), {1, 1, 1, 1})->gameObject()->SetActive(false);
  parent->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  child->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;

  DrawList list = Submit(canvas);
  ASSERT_EQ(list.items().size(), 3u);
  EXPECT_EQ(list.items()[0].color, (Color{1, 0, 0, 0.5f}));
  // 0.8 x 0.5 x 0.5 = 0.2: the image's own alpha times both groups. Halving a float is exact, so
  // the comparison needs no tolerance.
  EXPECT_EQ(list.items()[1].color, (Color{0, 1, 0, 0.2f}));
  EXPECT_EQ(list.items()[2].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(list.items()[0].order.space, DrawSpace::Screen);
  EXPECT_EQ(list.items()[0].order.sortingOrder, 3);
  // The sibling sits 300 canvas units right of the centre: screen x 1260 at 1920 x 1080.
  EXPECT_NEAR(list.items()[2].corners[0].x, 1210.0f, 1e-3f);
  EXPECT_NEAR(list.items()[2].corners[0].y, 490.0f, 1e-3f);

  // A group ignoring its parents restarts the product; a fully faded subtree draws nothing.
  child->gameObject()->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  // Only the child's own group counts now: 0.8 x 0.5 = 0.4. Index 1 is still the child, drawn
  // right after its parent.
  EXPECT_EQ(Submit(canvas).items()[1].color.a, 0.4f);
  parent->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.0f;
  // The flag has to go off before submitting, or the child would escape the parent's zero alpha
  // and still be drawn. With it off, the sibling is the one item left, and so is item 0 below.
  child->gameObject()->GetComponent<CanvasGroup>()->ignoreParentGroups = false;
  EXPECT_EQ(Submit(canvas).items().size(), 1u);

  // The tint of a control multiplies the colour.
  sibling->SetControlTint({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(Submit(canvas).items()[0].color, (Color{0, 0, 0.5f, 1}));
}

// Shoelace formula: the cross products of neighbouring points add up to twice the signed area. The
// modulo joins the last point to the first, and the absolute value makes the result independent of
// winding. An empty polygon gives 0.
float Area(const std::vector<glm::vec2>& poly) {
  float a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const glm::vec2& p = poly[i];
    const glm::vec2& q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::abs(a) * 0.5f;
}

TEST(DrawTest, FillAmountCutsTheImage) {
  TestHarness h;
  Canvas* canvas = Canvas::Create();
  UiImage* image = Solid("bar", canvas->rectTransform(), {1, 1, 1, 1});
  image->rectTransform()->SetSizeDelta({200, 100});  // local x -100..100, y -50..50
  image->type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float fill;
    float areaFraction;
    glm::vec2 inside, outside;  // a covered and an uncovered local point
  };
  // Left at 0.3 covers x -100..-40, so -90 is inside and -30 outside. Radial fills sweep in
  // proportion to the rectangle, not by true angle: an eighth clockwise from the right ends at the
  // lower-right corner, a triangle of 100 x 50 / 2 = 2500, which is 0.125 of 20000. A true 45
  // degrees would cover 3750 and fail the area check.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f, {-90, 0}, {-30, 0}},
      {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, 0.3f, {90, 0}, {30, 0}},
      {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, 0.25f, {0, -40}, {0, 0}},
      {FillMethod::Vertical, FillOrigin::Top, true, 0.25f, 0.25f, {0, 40}, {0, 0}},
      // From the top clockwise a quarter is the upper-right quarter.
      {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f, 0.25f, {50, 25}, {-50, 25}},
      {FillMethod::Radial360, FillOrigin::RadialTop, false, 0.25f, 0.25f, {-50, 25}, {50, 25}},
      {FillMethod::Radial360, FillOrigin::RadialBottom, true, 0.5f, 0.5f, {-50, 0}, {50, 0}},
      {FillMethod::Radial360, FillOrigin::RadialRight, true, 0.125f, 0.125f, {90, -10}, {90, 10}},
      {FillMethod::Radial360, FillOrigin::RadialLeft, true, 0.75f, 0.75f, {50, -25}, {-50, -25}},
      {FillMethod::Horizontal, FillOrigin::Left, true, 0.0f, 0.0f, {-99, 0}, {-99, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                    << " fill " << c.fill);
    // One image serves all rows, so each row sets every fill property and inherits nothing from
    // the row before.
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.fill);
    auto outline = image->FilledOutline();
    EXPECT_NEAR(outline.empty() ? 0.0f : Area(outline), c.areaFraction * 200 * 100, 1.0f);
    DrawList list = Submit(canvas);
    EXPECT_EQ(list.items().size(), c.fill > 0 ? 1u : 0u);
    // An empty fill has no item, and the lambda below reads item 0. The points in that row are
    // therefore never tested.
    if (c.fill == 0) continue;
    // Point-in-fan test against the drawn triangles, in screen space.
    auto covered = [&](glm::vec2 local) {
      // Local y points up and screen y down, hence the minus: local (50, 25) is screen (1010,
      // 515).
      glm::vec2 p(960 + local.x, 540 - local.y);
      const DrawItem& item = list.items()[0];
      auto inTri = [](glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        auto s = [](glm::vec2 p, glm::vec2 a, glm::vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        float d1 = s(p, a, b), d2 = s(p, b, c), d3 = s(p, c, a);
        // A point is outside only if it lies strictly left of one edge and strictly right of
        // another. This works for both windings, and a point exactly on an edge counts as covered.
        return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
      };
      // An item without a mesh is a plain quad, split here along the diagonal from corner 0 to
      // corner 2.
      if (!item.mesh) return inTri(p, item.corners[0], item.corners[1], item.corners[2]) ||
                             inTri(p, item.corners[0], item.corners[2], item.corners[3]);
      // The vertex and index arrays belong to the whole list, so the item's own triangles are
      // found through its index range, three indices at a time.
      for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; i += 3) {
        const auto& v = list.vertices();
        const auto& ix = list.indices();
        if (inTri(p, v[ix[i]].position, v[ix[i + 1]].position, v[ix[i + 2]].position)) return true;
      }
      return false;
    };
    EXPECT_TRUE(covered(c.inside));
    EXPECT_FALSE(covered(c.outside));
  }
  // Values above 1 are clamped, not stored as given.
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST(DrawTest, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
  TestHarness h;  // 1920 x 1080: canvas units are pixels
  Canvas* canvas = Canvas::Create();
  UiImage* panel = Solid("panel", canvas->rectTransform(), {1, 1, 1, 1});
  panel->rectTransform()->SetSizeDelta({400, 200});
  panel->sprite = Sprite{.texture = Texture::Solid(64, 64, 0xffffffff)};
  panel->type = ImageType::Sliced;
  panel->sliceBorder = {16, 8, 24, 12};  // left, bottom, right, top in art pixels
  panel->sliceScale = 2.0f;

  DrawList list = Submit(canvas);
  // Three rows of three, from the top left, which puts the middle at index 4.
  ASSERT_EQ(list.items().size(), 9u);
  // First the top-left corner: 32 x 24 on screen from the art's 16 x 12 top-left pixels.
  const DrawItem& topLeft = list.items()[0];
  EXPECT_EQ(topLeft.source, (RectF{0, 0, 16, 12}));
  EXPECT_NEAR(topLeft.corners[1].x - topLeft.corners[0].x, 32.0f, 1e-3f);
  EXPECT_NEAR(topLeft.corners[3].y - topLeft.corners[0].y, 24.0f, 1e-3f);
  // The middle takes the rest of the rectangle from the art's middle.
  const DrawItem& middle = list.items()[4];
  // Source y runs down from the top, so the middle starts after the top border of 12: width 64 -
  // 16 - 24 = 24, height 64 - 12 - 8 = 44.
  EXPECT_EQ(middle.source, (RectF{16, 12, 24, 44}));
  EXPECT_NEAR(middle.corners[1].x - middle.corners[0].x, 400.0f - 32 - 48, 1e-3f);
  EXPECT_NEAR(middle.corners[3].y - middle.corners[0].y, 200.0f - 24 - 16, 1e-3f);

  // Narrower than its borders: they shrink in proportion and the middle column goes.
  panel->rectTransform()->SetSizeDelta({40, 200});
  list = Submit(canvas);
  // The side borders want 32 + 48 = 80 units but have 40, so both are halved to 16 and 24. Nothing
  // remains between them, leaving two columns of three rows.
  EXPECT_EQ(list.items().size(), 6u);
  EXPECT_NEAR(list.items()[0].corners[1].x - list.items()[0].corners[0].x, 16.0f, 1e-3f);
}

TEST(DrawTest, StaticTextIsRasterisedOnceAndColourChangesAreFree) {
  TestHarness h({.screenWidth = 1280, .screenHeight = 720});
  Canvas* canvas = Canvas::Create();
  RectTransform* rt = RectTransform::Create("label", canvas->rectTransform(), {.sizeDelta = {600, 100}});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("Find the birds");
  text->alignment = TextAnchor::MiddleCenter;
  TextCache& cache = TextCache::Get();

  // The cache is shared, so its counter is compared with this starting value instead of with fixed
  // numbers.
  int64_t before = cache.renderCount();
  DrawList first = Submit(canvas);
  ASSERT_EQ(first.items().size(), 1u) << "no font? text needs DejaVu Sans through fontconfig";
  EXPECT_EQ(cache.renderCount(), before + 1);
  // Rasterised at the screen's density: 36 canvas units at two thirds.
  EXPECT_EQ(first.items()[0].texture.get(), text->texture().get());
  float drawnHeight = first.items()[0].corners[3].y - first.items()[0].corners[0].y;
  EXPECT_NEAR(drawnHeight, static_cast<float>(text->texture()->height()), 0.5f);
  // Centred on the screen centre.
  EXPECT_NEAR((first.items()[0].corners[0].x + first.items()[0].corners[1].x) * 0.5f, 640.0f, 0.5f);

  // Colour, scale (up to 2.45) and position change in each pass, and none of them may cause
  // another rasterisation.
  for (int frame = 0; frame < 30; ++frame) {
    text->color = Color{1, frame / 30.0f, 0, 1};
    rt->transform().localScale = glm::vec3(1.0f + frame * 0.05f);
    rt->SetAnchoredPosition({frame * 3.0f, 0});
    Submit(canvas);
  }
  EXPECT_EQ(cache.renderCount(), before + 1);

  text->SetText("Find the captains");
  Submit(canvas);
  EXPECT_EQ(cache.renderCount(), before + 2);

  // An outline draws the same texture around the text, underneath it.
  text->outlineWidth = 3.0f;
  DrawList outlined = Submit(canvas);
  // Eight outline copies come first and the text itself last, at index 8, so it lies on top.
  ASSERT_EQ(outlined.items().size(), 9u);
  EXPECT_EQ(outlined.items()[0].texture.get(), outlined.items()[8].texture.get());
  EXPECT_EQ(outlined.items()[0].color, text->outlineColor);
  EXPECT_EQ(cache.renderCount(), before + 2);
}

TEST(DrawTest, ShrinkToFitKeepsAGrowingNumberOnOneLineInsideItsBox) {
  TestHarness h({.screenWidth = 1280, .screenHeight = 720});
  Canvas* canvas = Canvas::Create();
  RectTransform* rt = RectTransform::Create("counter", canvas->rectTransform(), {.sizeDelta = {170, 90}});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 48;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;
  text->SetText("12");
  Submit(canvas);
  ASSERT_TRUE(text->texture()) << "no font? text needs DejaVu Sans through fontconfig";
  // Height of one line at full size, the yardstick for every check below. The texture exists only
  // after a submit, so each text change is followed by one before measuring.
  const int oneLine = text->texture()->height();

  // Without the option six digits wrap onto a second line, which reads as two numbers.
  text->SetText("123456");
  Submit(canvas);
  EXPECT_GT(text->texture()->height(), oneLine * 3 / 2);

  text->shrinkToFit = true;
  struct Case {
    const char* text;
    float boxWidth;
    bool full;  // drawn at its own size
  };
  // The same Text runs through all cases, and "12" returns at the end to prove that an earlier
  // shrink does not stick.
  for (Case c : {Case{"12", 170, true}, Case{"123456", 170, false}, Case{"1234567890", 170, false},
                 Case{"123456", 400, true}, Case{"12", 170, true}}) {
    SCOPED_TRACE(c.text);
    text->SetText(c.text);
    rt->SetSizeDelta({c.boxWidth, 90});
    Submit(canvas);
    ASSERT_TRUE(text->texture());
    // Textures are measured in pixels and the box in canvas units, at two thirds on this screen:
    // 170 units are about 113 pixels. Shrunk text must then be wider than about 91.
    float pixels = c.boxWidth * 2.0f / 3.0f;
    EXPECT_LE(text->texture()->width(), pixels);
    EXPECT_LE(text->texture()->height(), oneLine);
    if (c.full) EXPECT_EQ(text->texture()->height(), oneLine);
    else EXPECT_GT(text->texture()->width(), pixels * 0.8f) << "shrunk further than it had to";
  }
}

// A wrapped text that may shrink keeps wrapping and shrinks only as far as its lines need to
// fit the rectangle's height: a long message in a short box, a short one left at its size.
TEST(DrawTest, WrappedTextShrinksUntilItsLinesFitTheHeight) {
  TestHarness h({.screenWidth = 1920, .screenHeight = 1080});
  Canvas* canvas = Canvas::Create();
  RectTransform* rt = RectTransform::Create("message", canvas->rectTransform(), {.sizeDelta = {400, 100}});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 40;
  text->wrap = true;
  text->shrinkLinesToFit = true;
  text->SetText("Short");
  Submit(canvas);
  ASSERT_TRUE(text->texture()) << "no font? text needs DejaVu Sans through fontconfig";
  // At this screen size a canvas unit is a pixel, so texture heights compare directly with the
  // 100-unit box. Taken at full size, this height is one that a single shrunken line could not
  // exceed.
  const int oneLine = text->texture()->height();
  text->SetText("A much longer message that needs four or five lines of this width at its own size");
  Submit(canvas);
  ASSERT_TRUE(text->texture());
  EXPECT_LE(text->texture()->height(), 100);
  EXPECT_LE(text->texture()->width(), 400);
  EXPECT_GT(text->texture()->height(), oneLine) << "still wrapped, not squeezed onto one line";
  EXPECT_GT(text->texture()->height(), 70) << "shrunk further than it had to";
}

}  // namespace
}  // namespace hush
