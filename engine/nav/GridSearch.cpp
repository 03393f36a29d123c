#include "engine/nav/GridSearch.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace hush {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
// Two crossings of the segment closer than this (in segment fractions) meet at a cell corner.
constexpr float kCornerEpsilon = 1e-6f;
// Fraction of a segment by which line-of-sight tests move its ends inwards.
constexpr float kEndNudge = 1e-5f;

double Octile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return dx > dy ? dx + (kSqrt2 - 1.0) * dy : dy + (kSqrt2 - 1.0) * dx;
}

float OctileF(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  constexpr float kDiagonalExtra = static_cast<float>(kSqrt2 - 2.0);
  return static_cast<float>(dx + dy) + kDiagonalExtra * static_cast<float>(std::min(dx, dy));
}

// Slot of a direction in GridSearch::Jumps.
int DirectionIndex(int dx, int dy) {
  if (dy == 0) return dx > 0 ? 0 : 1;
  if (dx == 0) return dy > 0 ? 2 : 3;
  return 4 + (dx < 0 ? 1 : 0) + (dy < 0 ? 2 : 0);
}

// Open-list order: lower f first; on equal f the deeper node, which is usually nearer the goal.
// Non-negative floats order like their bit patterns, so one integer compare does both.
uint64_t OpenKey(float f, float g) {
  return (uint64_t{std::bit_cast<uint32_t>(f)} << 32) | (~std::bit_cast<uint32_t>(g));
}

float KeyG(uint64_t key) {
  return std::bit_cast<float>(~static_cast<uint32_t>(key));
}

}  // namespace

void GridSearch::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  paddedWidth_ = width_ + 2;
  paddedHeight_ = height_ + 2;
  size_t cells = static_cast<size_t>(paddedWidth_) * paddedHeight_;
  walk_.assign(cells, 0);
  state_.assign(cells, NodeState{0.0, -1, 0});
  component_.assign(cells, -1);
  floodStack_.clear();
  floodStack_.reserve(cells);
  open_.clear();
  open_.reserve(1024);
  jumps_.assign(cells, Jumps{});
  jumpsDirty_ = true;
  stamp_ = 0;
  walkableCount_ = 0;
  componentsDirty_ = true;
}

void GridSearch::SetWalkable(int x, int y, bool walkable) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t& cell = walk_[Index(x, y)];
  if ((cell != 0) == walkable) return;
  cell = walkable ? 1 : 0;
  walkableCount_ += walkable ? 1 : -1;
  componentsDirty_ = true;
  jumpsDirty_ = true;
}

void GridSearch::BuildJumps() {
  const uint8_t* w = walk_.data();
  const int pw = paddedWidth_;
  // A cell reached by a straight move is a jump point when a wall beside the move ends just
  // behind it: a shortest path may turn round that end here.
  auto forced = [&](int node, int dx, int dy) {
    int side = dx != 0 ? pw : 1;
    int back = dx != 0 ? dx : dy * pw;
    return (w[node + side] && !w[node + side - back]) || (w[node - side] && !w[node - side - back]);
  };
  auto next = [](int v) { return static_cast<int16_t>(v > 0 ? v + 1 : v - 1); };
  const int dxs[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  const int dys[8] = {0, 0, 1, -1, 1, 1, -1, -1};
  // Straight directions first: the diagonal tables read them.
  for (int k = 0; k < 8; ++k) {
    const int dx = dxs[k];
    const int dy = dys[k];
    const int step = dx + dy * pw;
    // Visit each cell after the cell one step ahead of it.
    const int y0 = dy > 0 ? height_ : 1;
    const int y1 = dy > 0 ? 0 : height_ + 1;
    const int yStep = dy > 0 ? -1 : 1;
    const int x0 = dx > 0 ? width_ : 1;
    const int x1 = dx > 0 ? 0 : width_ + 1;
    const int xStep = dx > 0 ? -1 : 1;
    for (int y = y0; y != y1; y += yStep) {
      for (int x = x0; x != x1; x += xStep) {
        const int node = y * pw + x;
        if (!w[node]) continue;
        const int ahead = node + step;
        int16_t& out = jumps_[node].d[k];
        if (dx == 0 || dy == 0) {
          out = !w[ahead] ? 0 : (forced(ahead, dx, dy) ? 1 : next(jumps_[ahead].d[k]));
        } else if (!w[node + dx] || !w[node + dy * pw] || !w[ahead]) {
          // No squeezing past a corner: both cells beside a diagonal step must be open.
          out = 0;
        } else {
          // A diagonal stops where a straight jump from it would find something.
          bool turn = jumps_[ahead].d[DirectionIndex(dx, 0)] > 0 ||
                      jumps_[ahead].d[DirectionIndex(0, dy)] > 0;
          out = turn ? 1 : next(jumps_[ahead].d[k]);
        }
      }
    }
  }
  jumpsDirty_ = false;
}

int GridSearch::JumpStraight(int node, int x, int y, int dx, int dy) const {
  int v = jumps_[node].d[DirectionIndex(dx, dy)];
  int reach = v > 0 ? v : -v;
  int toGoal = INT_MAX;
  if (dy == 0 && goalY_ == y && dx * (goalX_ - x) > 0) toGoal = dx * (goalX_ - x);
  if (dx == 0 && goalX_ == x && dy * (goalY_ - y) > 0) toGoal = dy * (goalY_ - y);
  if (toGoal <= reach) return toGoal;
  return v > 0 ? v : 0;
}

int GridSearch::JumpDiagonal(int node, int x, int y, int dx, int dy) const {
  int v = jumps_[node].d[DirectionIndex(dx, dy)];
  int reach = v > 0 ? v : -v;
  int ax = dx * (goalX_ - x);
  int ay = dy * (goalY_ - y);
  // Stop where the diagonal crosses the goal's row or column, so a straight jump can end on it.
  if (ax > 0 && ay > 0) {
    int cross = std::min(ax, ay);
    if (cross <= reach) return cross;
  }
  return v > 0 ? v : 0;
}

void GridSearch::BeginStamp() {
  if (++stamp_ > kMaxStamp) {
    for (NodeState& s : state_) s.mark = 0;
    stamp_ = 1;
  }
}

void GridSearch::Push(int node, int x, int y, double g, int parent, int dx, int dy) {
  NodeState& s = state_[node];
  if ((s.mark >> kStampShift) == stamp_) {
    // Jumps follow straight lines costed by their octile length, so the heuristic is
    // consistent and a closed node is never improved.
    if ((s.mark & kClosedBit) || g >= s.g) return;
  }
  s.g = g;
  s.parent = parent;
  s.mark = (stamp_ << kStampShift) | static_cast<uint32_t>(((dy + 1) << 2) | (dx + 1));
  const float gf = static_cast<float>(g);
  OpenEntry entry{OpenKey(gf + OctileF(x - goalX_, y - goalY_), gf), node, static_cast<uint16_t>(x),
                  static_cast<uint16_t>(y)};
  // A node pushed again leaves its older entry behind, skipped on pop.
  if (hasHot_) {
    if (entry.key < hot_.key) std::swap(entry, hot_);
    HeapInsert(entry);
  } else if (open_.empty() || entry.key < open_.front().key) {
    hot_ = entry;
    hasHot_ = true;
  } else {
    HeapInsert(entry);
  }
}

void GridSearch::HeapInsert(const OpenEntry& entry) {
  size_t i = open_.size();
  open_.push_back(entry);
  while (i > 0) {
    size_t up = (i - 1) / 2;
    if (open_[up].key <= entry.key) break;
    open_[i] = open_[up];
    i = up;
  }
  open_[i] = entry;
}

GridSearch::OpenEntry GridSearch::PopMin() {
  if (hasHot_) {
    hasHot_ = false;
    return hot_;
  }
  OpenEntry top = open_.front();
  OpenEntry last = open_.back();
  open_.pop_back();
  size_t n = open_.size();
  if (n == 0) return top;
  size_t i = 0;
  for (;;) {
    size_t child = 2 * i + 1;
    if (child >= n) break;
    if (child + 1 < n && open_[child + 1].key < open_[child].key) ++child;
    if (last.key <= open_[child].key) break;
    open_[i] = open_[child];
    i = child;
  }
  open_[i] = last;
  return top;
}

void GridSearch::RunSearch(int startNode, int goalNode) {
  BeginStamp();
  open_.clear();
  hasHot_ = false;
  lastExpanded_ = 0;
  const int pw = paddedWidth_;
  Push(startNode, startNode % pw, startNode / pw, 0.0, -1, 0, 0);
  const uint8_t* w = walk_.data();
  while (hasHot_ || !open_.empty()) {
    OpenEntry e = PopMin();
    NodeState& s = state_[e.node];
    if ((s.mark & kClosedBit) || KeyG(e.key) > static_cast<float>(s.g)) continue;
    s.mark |= kClosedBit;
    ++lastExpanded_;
    if (e.node == goalNode) return;
    const int x = e.x;
    const int y = e.y;
    const int dx = static_cast<int>(s.mark & 3u) - 1;
    const int dy = static_cast<int>((s.mark >> 2) & 3u) - 1;
    const double g = s.g;
    const int node = e.node;
    auto straight = [&](int sx, int sy) {
      int d = JumpStraight(node, x, y, sx, sy);
      if (d != 0) Push(node + d * (sx + sy * pw), x + d * sx, y + d * sy, g + d, node, sx, sy);
    };
    auto diagonal = [&](int sx, int sy) {
      int d = JumpDiagonal(node, x, y, sx, sy);
      if (d != 0) {
        Push(node + d * (sx + sy * pw), x + d * sx, y + d * sy, g + kSqrt2 * d, node, sx, sy);
      }
    };
    if (dx != 0 && dy != 0) {
      // Arriving diagonally, every turn is cheaper taken from here than before it.
      straight(dx, 0);
      straight(0, dy);
      diagonal(dx, dy);
    } else if (dx != 0) {
      straight(dx, 0);
      // A wall ending just behind us on this side: paths round its end start here.
      if (w[node - pw] && !w[node - pw - dx]) straight(0, -1), diagonal(dx, -1);
      if (w[node + pw] && !w[node + pw - dx]) straight(0, 1), diagonal(dx, 1);
    } else if (dy != 0) {
      straight(0, dy);
      if (w[node - 1] && !w[node - 1 - dy * pw]) straight(-1, 0), diagonal(-1, dy);
      if (w[node + 1] && !w[node + 1 - dy * pw]) straight(1, 0), diagonal(1, dy);
    } else {
      for (int sy = -1; sy <= 1; sy += 2) {
        straight(0, sy);
        straight(sy, 0);
        diagonal(1, sy);
        diagonal(-1, sy);
      }
    }
  }
}

bool GridSearch::FindPath(glm::ivec2 start, glm::ivec2 goal, GridPath& out) {
  out.Clear();
  if (walkableCount_ == 0) return false;
  if (componentsDirty_) LabelComponents();
  if (jumpsDirty_) BuildJumps();
  if (!IsWalkable(start.x, start.y)) start = NearestWalkable(glm::vec2(start) + 0.5f);
  int32_t startComponent = component_[Index(start.x, start.y)];
  glm::ivec2 target = goal;
  bool complete = IsWalkable(goal.x, goal.y) && component_[Index(goal.x, goal.y)] == startComponent;
  if (!complete) target = NearestInComponent(glm::vec2(goal) + 0.5f, startComponent);
  out.complete = complete;

  int startNode = Index(start.x, start.y);
  int goalNode = Index(target.x, target.y);
  goalX_ = target.x + 1;
  goalY_ = target.y + 1;
  if (startNode == goalNode) {
    lastExpanded_ = 0;
    out.corners.push_back(start);
  } else {
    RunSearch(startNode, goalNode);
    const NodeState& g = state_[goalNode];
    if ((g.mark >> kStampShift) != stamp_ || !(g.mark & kClosedBit)) {
      // Cannot happen for cells of one component; keep the agent where it is all the same.
      out.corners.push_back(start);
      out.complete = false;
    } else {
      for (int n = goalNode; n >= 0; n = state_[n].parent) {
        out.corners.emplace_back(n % paddedWidth_ - 1, n / paddedWidth_ - 1);
      }
      std::reverse(out.corners.begin(), out.corners.end());
    }
  }
  for (size_t i = 1; i < out.corners.size(); ++i) {
    glm::ivec2 d = out.corners[i] - out.corners[i - 1];
    out.length += Octile(d.x, d.y);
  }
  goalX_ = goalY_ = -1;
  return true;
}

bool GridSearch::AreConnected(glm::ivec2 a, glm::ivec2 b) {
  if (!IsWalkable(a.x, a.y) || !IsWalkable(b.x, b.y)) return false;
  if (componentsDirty_) LabelComponents();
  return component_[Index(a.x, a.y)] == component_[Index(b.x, b.y)];
}

void GridSearch::LabelComponents() {
  // A diagonal step needs both cells beside it open, so 8-connected reachability is the same
  // as 4-connected reachability: a plain flood fill labels it.
  std::fill(component_.begin(), component_.end(), -1);
  int32_t next = 0;
  const int pw = paddedWidth_;
  const int offsets[4] = {1, -1, pw, -pw};
  for (int i = 0; i < static_cast<int>(walk_.size()); ++i) {
    if (!walk_[i] || component_[i] >= 0) continue;
    component_[i] = next;
    floodStack_.clear();
    floodStack_.push_back(i);
    while (!floodStack_.empty()) {
      int n = floodStack_.back();
      floodStack_.pop_back();
      for (int o : offsets) {
        int m = n + o;
        if (walk_[m] && component_[m] < 0) {
          component_[m] = next;
          floodStack_.push_back(m);
        }
      }
    }
    ++next;
  }
  componentsDirty_ = false;
}

glm::ivec2 GridSearch::NearestWalkable(glm::vec2 point) const {
  return NearestInComponent(point, -1);
}

glm::ivec2 GridSearch::NearestInComponent(glm::vec2 point, int32_t component) const {
  if (walkableCount_ == 0) return {-1, -1};
  glm::ivec2 c(std::clamp(static_cast<int>(std::floor(point.x)), 0, width_ - 1),
               std::clamp(static_cast<int>(std::floor(point.y)), 0, height_ - 1));
  // Rings of growing Chebyshev radius round the clamped cell; a ring can hold nothing nearer
  // than its radius minus the point's offset from that cell's centre.
  float offset = std::max(std::abs(point.x - (c.x + 0.5f)), std::abs(point.y - (c.y + 0.5f)));
  glm::ivec2 best(-1, -1);
  float bestDistance2 = 0.0f;
  int maxRadius = std::max(width_, height_);
  auto consider = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    int i = Index(x, y);
    if (!walk_[i] || (component >= 0 && component_[i] != component)) return;
    float ddx = x + 0.5f - point.x;
    float ddy = y + 0.5f - point.y;
    float d2 = ddx * ddx + ddy * ddy;
    if (best.x < 0 || d2 < bestDistance2) {
      best = {x, y};
      bestDistance2 = d2;
    }
  };
  for (int r = 0; r <= maxRadius; ++r) {
    float bound = r - offset;
    if (best.x >= 0 && bound > 0.0f && bound * bound > bestDistance2) break;
    if (r == 0) {
      consider(c.x, c.y);
      continue;
    }
    for (int x = c.x - r; x <= c.x + r; ++x) {
      consider(x, c.y - r);
      consider(x, c.y + r);
    }
    for (int y = c.y - r + 1; y <= c.y + r - 1; ++y) {
      consider(c.x - r, y);
      consider(c.x + r, y);
    }
  }
  return best;
}

bool GridSearch::HasLineOfSight(glm::vec2 from, glm::vec2 to) const {
  glm::vec2 d = to - from;
  if (std::abs(d.x) + std::abs(d.y) < kCornerEpsilon) {
    return IsWalkable(static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)));
  }
  // Ends lying on a cell border belong to the cell the segment runs through, so look at the
  // segment from just inside its ends.
  glm::vec2 a = from + d * kEndNudge;
  glm::vec2 b = to - d * kEndNudge;
  d = b - a;
  int x = static_cast<int>(std::floor(a.x));
  int y = static_cast<int>(std::floor(a.y));
  const int endX = static_cast<int>(std::floor(b.x));
  const int endY = static_cast<int>(std::floor(b.y));
  if (!IsWalkable(x, y) || !IsWalkable(endX, endY)) return false;
  const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
  const int stepY = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
  constexpr float kNever = 1e30f;
  const float deltaX = stepX != 0 ? 1.0f / std::abs(d.x) : kNever;
  const float deltaY = stepY != 0 ? 1.0f / std::abs(d.y) : kNever;
  float nextX = stepX > 0 ? (x + 1 - a.x) * deltaX : (stepX < 0 ? (a.x - x) * deltaX : kNever);
  float nextY = stepY > 0 ? (y + 1 - a.y) * deltaY : (stepY < 0 ? (a.y - y) * deltaY : kNever);
  int budget = std::abs(endX - x) + std::abs(endY - y);
  while ((x != endX || y != endY) && budget > 0) {
    if (std::abs(nextX - nextY) < kCornerEpsilon) {
      // Exactly through a cell corner: both cells beside it must be open.
      if (!IsWalkable(x + stepX, y) || !IsWalkable(x, y + stepY)) return false;
      x += stepX;
      y += stepY;
      nextX += deltaX;
      nextY += deltaY;
      budget -= 2;
    } else if (nextX < nextY) {
      x += stepX;
      nextX += deltaX;
      --budget;
    } else {
      y += stepY;
      nextY += deltaY;
      --budget;
    }
    if (!IsWalkable(x, y)) return false;
  }
  return x == endX && y == endY;
}

void GridSearch::Smooth(const std::vector<glm::vec2>& in, std::vector<glm::vec2>& out) const {
  out.clear();
  if (in.empty()) return;
  out.push_back(in.front());
  size_t anchor = 0;
  while (anchor + 1 < in.size()) {
    size_t reach = anchor + 1;
    while (reach + 1 < in.size() && HasLineOfSight(in[anchor], in[reach + 1])) ++reach;
    out.push_back(in[reach]);
    anchor = reach;
  }
}

}  // namespace hush
