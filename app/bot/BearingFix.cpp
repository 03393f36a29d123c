#include "app/bot/BearingFix.h"

#include <cmath>

#include <glm/geometric.hpp>

void BearingFix::Add(glm::vec2 from, glm::vec2 direction) {
  float length = glm::length(direction);
  if (!(length > 1e-6f)) return;
  direction /= length;
  if (!bearings_.empty()) {
    const Bearing& last = bearings_.back();
    if (glm::length(from - last.from) < kMinBaselineUnits) {
      // The same spot read again: the newer reading replaces the older one.
      bearings_.back() = {from, direction};
      return;
    }
  }
  if (bearings_.size() == kMaxBearings) bearings_.erase(bearings_.begin());
  bearings_.push_back({from, direction});
}

std::optional<glm::vec2> BearingFix::Estimate() const {
  if (bearings_.size() < 2) return std::nullopt;
  // Minimise the summed squared distance to every line: sum(I - d d^T) x = sum(I - d d^T) p.
  double a = 0, b = 0, d = 0, rx = 0, ry = 0;
  for (const Bearing& g : bearings_) {
    double dx = g.direction.x, dy = g.direction.y;
    double m00 = 1.0 - dx * dx, m01 = -dx * dy, m11 = 1.0 - dy * dy;
    a += m00;
    b += m01;
    d += m11;
    rx += m00 * g.from.x + m01 * g.from.y;
    ry += m01 * g.from.x + m11 * g.from.y;
  }
  double det = a * d - b * b;
  // For two bearings det = sin^2 of the angle between them; more bearings add up.
  double minSpread = std::sin(kMinSpreadDegrees * 3.14159265358979 / 180.0);
  if (!(det > minSpread * minSpread)) return std::nullopt;
  glm::vec2 x(static_cast<float>((d * rx - b * ry) / det), static_cast<float>((a * ry - b * rx) / det));
  for (const Bearing& g : bearings_) {
    if (glm::dot(x - g.from, g.direction) <= 0.0f) return std::nullopt;
  }
  return x;
}
