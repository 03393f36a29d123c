/*
 * Turns a polygon's outline into convex pieces in the body's frame. The outline is copied and made
 * counter-clockwise first, because the convexity test and the ear clipping both read a positive
 * cross product as a left turn. Small convex outlines stay whole; others become triangles.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

namespace hush {

namespace {

constexpr float kFlatEpsilon = 1e-7f;

// Twice the signed area of triangle abc, positive when c lies left of a→b: (0,0), (1,0), (0,1)
// gives 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  glm::vec2 u = b - a;
  glm::vec2 v = c - a;
  return u.x * v.y - u.y * v.x;
}

float SignedArea(const std::vector<glm::vec2>& p) {
  float a = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2& u = p[i];
    const glm::vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - u.y * v.x;
  }
  return 0.5f * a;
}

// Expects a counter-clockwise outline.
bool IsConvex(const std::vector<glm::vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -kFlatEpsilon) return false;
  }
  return true;
}

bool InsideTriangle(glm::vec2 q, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}

// Cuts a counter-clockwise simple outline into triangles by clipping ears.
void Triangulate(std::vector<glm::vec2> p, std::vector<std::vector<glm::vec2>>& out) {
  // Bounds the search when no ear can be found; corners still uncut then yield no triangle.
  size_t guard = p.size() * p.size() + 8;
  size_t i = 0;
  while (p.size() > 3 && guard-- > 0) {
    size_t n = p.size();
    glm::vec2 a = p[(i + n - 1) % n];
    glm::vec2 b = p[i % n];
    glm::vec2 c = p[(i + 1) % n];
    bool ear = Cross(a, b, c) > kFlatEpsilon;
    for (size_t k = 0; ear && k < n; ++k) {
      // The ear's own corners lie on its edges, which count as inside, so they must be skipped.
      if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
      if (InsideTriangle(p[k], a, b, c)) ear = false;
    }
    if (ear) {
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i % n));
    } else {
      ++i;
    }
  }
  if (p.size() == 3 && Cross(p[0], p[1], p[2]) > kFlatEpsilon) out.push_back(p);
}

}  // namespace

void PolygonCollider2D::BuildPieces(const glm::mat3& toBody, float /*radiusScale*/,
                                    std::vector<Piece>& out) const {
  if (points.size() < 3) return;
  std::vector<glm::vec2> outline = points;
  // Clockwise (0,0), (0,1), (1,1), (1,0) has area -1 and is reversed.
  if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  std::vector<std::vector<glm::vec2>> parts;
  if (outline.size() <= static_cast<size_t>(kMaxPieceCorners) && IsConvex(outline)) {
    parts.push_back(outline);
  } else {
    Triangulate(outline, parts);
  }
  for (const auto& part : parts) {
    Piece piece;
    // The offset is added before the transform, so it turns and scales with the object.
    for (glm::vec2 c : part)
      piece.points[piece.count++] = glm::vec2(toBody * glm::vec3(offset + c, 1.0f));
    out.push_back(piece);
  }
}

}  // namespace hush
