/*
 * Turns an image's settings into quads or a triangle fan. DrawnRect first fits the sprite's
 * proportions, FilledOutline then cuts that rectangle down to the visible part, and Draw maps the
 * outline back onto the sprite region. Strips and plain images become one quad, radial fills a
 * mesh, and sliced images with a valid sprite skip the outline for a grid of up to nine quads.
 * Geometry stays in local units with y up until ToScreen, while sprite regions count y downwards
 * from the top.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace hush {
namespace {
constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre of the square [-1, 1]^2 at an angle (degrees) leaves it.
glm::vec2 SquareEdge(float degrees) {
  // Dividing by the larger component pushes the direction out to the square: 0 degrees gives (1,
  // 0) and 45 gives the corner (1, 1). Sine and cosine are not both zero, so the divisor is not
  // either.
  float r = degrees * kPi / 180.0f;
  glm::vec2 d(std::cos(r), std::sin(r));
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -45 stays -45 and needs the added turn to become 315.
  float w = std::fmod(degrees, 360.0f);
  return w < 0.0f ? w + 360.0f : w;
}
}  // namespace

void UiImage::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite.valid()) return;
  RectF src = sprite.SourceRect();
  // One canvas unit per sprite pixel, whatever span the anchors have.
  rt->SetSizeWithCurrentAnchors(0, src.w);
  rt->SetSizeWithCurrentAnchors(1, src.h);
}

UiRect UiImage::DrawnRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  UiRect r = rt->rect();
  if (preserveAspect && sprite.valid()) {
    RectF src = sprite.SourceRect();
    // Empty sizes are left alone, since both ratios below divide by a height.
    if (src.w > 0.0f && src.h > 0.0f && r.size.x > 0.0f && r.size.y > 0.0f) {
      float aspect = src.w / src.h;
      glm::vec2 size = r.size;
      // A square sprite in a 200 by 100 rectangle has aspect 1 against 2, so the width shrinks to
      // 100; in a 100 by 200 one the height does.
      if (size.x / size.y > aspect) size.x = size.y * aspect;
      else size.y = size.x / aspect;
      r = UiRect{r.center() - size * 0.5f, size};
    }
  }
  return r;
}

std::vector<glm::vec2> UiImage::FilledOutline() const {
  UiRect r = DrawnRect();
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return {};
  // fillAmount counts only for Filled; other types keep the full rectangle even if it was set.
  float fill = type == ImageType::Filled ? fillAmount_ : 1.0f;
  if (fill <= 0.0f) return {};
  glm::vec2 lo = r.min, hi = r.max();
  if (type == ImageType::Filled && fillMethod == FillMethod::Horizontal) {
    float w = r.size.x * fill;
    if (fillOrigin == FillOrigin::Right) lo.x = hi.x - w;
    else hi.x = lo.x + w;
  } else if (type == ImageType::Filled && fillMethod == FillMethod::Vertical) {
    float h = r.size.y * fill;
    if (fillOrigin == FillOrigin::Top) lo.y = hi.y - h;
    else hi.y = lo.y + h;
  } else if (type == ImageType::Filled && fillMethod == FillMethod::Radial360 && fill < 1.0f) {
    // Indexed by fillOrigin from bottom to left, in degrees anticlockwise from the right;
    // out-of-range origins are clamped to the nearest entry.
    static constexpr float kOriginDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kOriginDegrees[std::clamp(fillOrigin, 0, 3)];
    float sweep = fill * 360.0f;
    float sign = fillClockwise ? -1.0f : 1.0f;  // clockwise turns towards smaller angles (y up)
    std::vector<float> steps{0.0f};
    // A corner passed by the sweep needs its own point, or the outline would cut straight across
    // it.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
      // Distance from the start in the sweep's direction. Clockwise from the bottom (-90), the
      // lower-left corner at 225 gives -315, wrapped to 45, so a quarter fill with a sweep of 90
      // includes it.
      float along = Wrap360(sign * (corner - start));
      if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    // The kept corners lie before the sweep's end, so appending it after the sort preserves the
    // order.
    steps.push_back(sweep);
    glm::vec2 center = r.center(), half = r.size * 0.5f;
    std::vector<glm::vec2> out{center};
    // Scaling by half the size stretches the unit square onto the rectangle, so angles follow the
    // square's proportions and the corners land exactly.
    for (float s : steps) out.push_back(center + SquareEdge(start + sign * s) * half);
    return out;
  }
  // Draw picks corners out of this order by index.
  return {glm::vec2(lo.x, lo.y), glm::vec2(lo.x, hi.y), glm::vec2(hi.x, hi.y), glm::vec2(hi.x, lo.y)};
}

void UiImage::Draw(const UiDrawContext& context) {
  Color c = DrawColor(context.groupAlpha);
  if (c.a <= 0.0f) return;
  // A sliced image without a valid sprite carries on below as a plain solid quad.
  if (type == ImageType::Sliced && sprite.valid()) {
    DrawSliced(context, c);
    return;
  }
  std::vector<glm::vec2> outline = FilledOutline();
  if (outline.size() < 3) return;
  // The uncut rectangle is the base for texture coordinates, so a fill reveals part of the art
  // instead of squeezing all of it: a half fill from the left ends at u = 0.5.
  UiRect full = DrawnRect();
  TextureRef texture = sprite.valid() ? sprite.texture : nullptr;
  RectF src = sprite.valid() ? sprite.SourceRect() : RectF{0.0f, 0.0f, 1.0f, 1.0f};
  // Texture coordinates of a local point: the sprite region over the full rectangle, top-left
  // of the art at the rectangle's top-left.
  auto uvOf = [&](glm::vec2 p) {
    return glm::vec2((p.x - full.min.x) / full.size.x, 1.0f - (p.y - full.min.y) / full.size.y);
  };
  // The point count alone is not enough: a quarter radial fill from the bottom also has four
  // points (centre, start, corner, end), but they are not in quad order.
  bool radial = outline.size() != 4 || (type == ImageType::Filled && fillMethod == FillMethod::Radial360);
  if (!radial) {
    // outline: lower-left, upper-left, upper-right, lower-right
    glm::vec2 uvTopLeft = uvOf(outline[1]), uvBottomRight = uvOf(outline[3]);
    RectF part{src.x + uvTopLeft.x * src.w, src.y + uvTopLeft.y * src.h, (uvBottomRight.x - uvTopLeft.x) * src.w,
               (uvBottomRight.y - uvTopLeft.y) * src.h};
    // AddQuad gets its corners from upper-left clockwise, so the outline's lower-left point goes
    // last.
    glm::vec2 corners[4] = {context.ToScreen(outline[1]), context.ToScreen(outline[2]), context.ToScreen(outline[3]),
                            context.ToScreen(outline[0])};
    context.list.AddQuad(texture, part, corners, c);
    return;
  }
  float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
  float th = texture ? static_cast<float>(texture->height()) : 1.0f;
  std::vector<Vertex> vertices;
  vertices.reserve(outline.size());
  for (glm::vec2 p : outline) {
    glm::vec2 uv = uvOf(p);
    // Mesh vertices carry fractions of the whole texture, unlike the pixel region given to
    // AddQuad, hence the division by tw and th.
    vertices.push_back({context.ToScreen(p), glm::vec2((src.x + uv.x * src.w) / tw, (src.y + uv.y * src.h) / th), c});
  }
  std::vector<int> indices;
  // A fan around point 0, the centre of a pie; five points give three triangles. A complete radial
  // fill arrives as the plain rectangle and is split into two the same way.
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  }
  context.list.AddMesh(texture, vertices, indices);
}

void UiImage::DrawSliced(const UiDrawContext& context, Color color) {
  UiRect r = DrawnRect();
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  RectF src = sprite.SourceRect();
  // Texture pixels: x from the left, y from the top; the border's bottom is the texture's lower rows.
  float srcX[4] = {src.x, src.x + sliceBorder.x, src.xMax() - sliceBorder.z, src.xMax()};
  float srcY[4] = {src.y, src.y + sliceBorder.w, src.yMax() - sliceBorder.y, src.yMax()};
  // Local units: y up, so the top row of the art is the highest band.
  glm::vec2 border[2] = {glm::vec2(sliceBorder.x, sliceBorder.y) * sliceScale,
                         glm::vec2(sliceBorder.z, sliceBorder.w) * sliceScale};
  // Borders wider than the rectangle shrink in proportion instead of overlapping.
  glm::vec2 need = border[0] + border[1];
  // Borders of 30 and 30 in a width of 40 need 60, so k = 2/3 and both become 20. The axes shrink
  // independently, so a corner can change its proportions.
  for (int axis = 0; axis < 2; ++axis) {
    if (need[axis] > r.size[axis] && need[axis] > 0.0f) {
      float k = r.size[axis] / need[axis];
      border[0][axis] *= k;
      border[1][axis] *= k;
    }
  }
  float x[4] = {r.min.x, r.min.x + border[0].x, r.max().x - border[1].x, r.max().x};
  // Runs from top to bottom like srcY, so one row index picks matching bands in both.
  float y[4] = {r.max().y, r.max().y - border[1].y, r.min.y + border[0].y, r.min.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Bands without extent are skipped, such as the middle column once shrunken borders fill the
      // width, or the outer ones when a border is 0.
      if (x[col + 1] - x[col] <= 0.0f || y[row] - y[row + 1] <= 0.0f) continue;
      RectF part{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      // Borders that use up the sprite leave no source pixels for the middle, which is then not
      // drawn.
      if (part.w <= 0.0f || part.h <= 0.0f) continue;
      glm::vec2 corners[4] = {context.ToScreen({x[col], y[row]}), context.ToScreen({x[col + 1], y[row]}),
                              context.ToScreen({x[col + 1], y[row + 1]}), context.ToScreen({x[col], y[row + 1]})};
      context.list.AddQuad(sprite.texture, part, corners, color);
    }
  }
}

}  // namespace hush
