#include "engine/nav/GridSearch.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <functional>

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

// The eight directions in the order of GridSearch::Node::jump.
constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kDy[8] = {0, 0, 1, -1, 1, 1, -1, -1};

// Successors gathered before they are pushed; a walked diagonal may find more.
constexpr int kMaxSuccessors = 16;

// Past this many changed cells between two queries, the tables are built afresh.
constexpr size_t kMaxLocalChanges = 512;

// Slot of a direction in GridSearch::Node::jump.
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

// The value of a cell one step behind a cell with value v that is no jump point itself.
int16_t NextJump(int16_t v) {
  return static_cast<int16_t>(v > 0 ? v + 1 : v - 1);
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
  nodes_.assign(cells, Node{});
  isPending_.assign(cells, 0);
  pending_.clear();
  queued_.clear();
  open_.Clear();
  tablesDirty_ = true;
  stamp_ = 0;
  walkableCount_ = 0;
}

void GridSearch::SetWalkable(int x, int y, bool walkable) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const int node = Index(x, y);
  uint8_t& cell = walk_[node];
  if ((cell != 0) == walkable) return;
  cell = walkable ? 1 : 0;
  walkableCount_ += walkable ? 1 : -1;
  if (tablesDirty_) return;
  if (!isPending_[node]) {
    isPending_[node] = 1;
    pending_.push_back({node, !walkable});
  }
  // Past this many cells at once (a level built cell by cell, a scan), building afresh is cheaper.
  if (pending_.size() > kMaxLocalChanges) {
    for (const PendingCell& p : pending_) isPending_[p.node] = 0;
    pending_.clear();
    tablesDirty_ = true;
  }
}

uint32_t GridSearch::Turns(int node) const {
  const uint8_t* w = walk_.data();
  if (!w[node]) return 0;
  const int pw = paddedWidth_;
  uint32_t turns = 0;
  for (int k = 0; k < 4; ++k) {
    const int dx = kDx[k];
    const int dy = kDy[k];
    // A wall beside the move that ends just behind this cell: a shortest path may turn round
    // its end here, towards the side it was on.
    const int side = dx != 0 ? pw : 1;
    const int back = dx != 0 ? dx : dy * pw;
    if (w[node - side] && !w[node - side - back]) turns |= 1u << (2 * k);
    if (w[node + side] && !w[node + side - back]) turns |= 2u << (2 * k);
  }
  return turns << kTurnShift;
}

int16_t GridSearch::JumpFrom(int node, int k) const {
  const uint8_t* w = walk_.data();
  if (!w[node]) return 0;
  const int dx = kDx[k];
  const int dy = kDy[k];
  const int ahead = node + dx + dy * paddedWidth_;
  if (!w[ahead]) return 0;
  const Node& a = nodes_[ahead];
  if (k < 4) {
    // A cell one could turn at is a jump point.
    return (a.mark >> (kTurnShift + 2 * k)) & 3u ? 1 : NextJump(a.jump[k]);
  }
  // No squeezing past a corner: both cells beside a diagonal step must be open.
  if (!w[node + dx] || !w[node + dy * paddedWidth_]) return 0;
  // A diagonal stops where a straight jump from it would find something.
  bool turn = a.jump[DirectionIndex(dx, 0)] > 0 || a.jump[DirectionIndex(0, dy)] > 0;
  return turn ? 1 : NextJump(a.jump[k]);
}

void GridSearch::BuildTables() {
  const int pw = paddedWidth_;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    n.mark = (n.mark & ~kTurnMask) | Turns(static_cast<int>(i));
  }
  // Straight directions first: the diagonal tables read them. Each cell is visited after the
  // cell one step ahead of it; the border stays all zeros.
  for (int k = 0; k < 8; ++k) {
    const int dx = kDx[k];
    const int dy = kDy[k];
    const int y0 = dy > 0 ? height_ : 1;
    const int y1 = dy > 0 ? 0 : height_ + 1;
    const int yStep = dy > 0 ? -1 : 1;
    const int x0 = dx > 0 ? width_ : 1;
    const int x1 = dx > 0 ? 0 : width_ + 1;
    const int xStep = dx > 0 ? -1 : 1;
    for (int y = y0; y != y1; y += yStep) {
      for (int x = x0; x != x1; x += xStep) {
        const int node = y * pw + x;
        nodes_[node].jump[k] = JumpFrom(node, k);
      }
    }
  }
  components_.Rebuild(walk_, pw);
  for (const PendingCell& p : pending_) isPending_[p.node] = 0;
  pending_.clear();
  tablesDirty_ = false;
}

void GridSearch::SyncTables() {
  if (tablesDirty_) {
    BuildTables();
  } else if (!pending_.empty()) {
    UpdateTables();
  }
}

void GridSearch::UpdateTables() {
  blocked_.clear();
  opened_.clear();
  for (const PendingCell& p : pending_) {
    isPending_[p.node] = 0;
    const bool now = walk_[p.node] != 0;
    if (now == p.wasWalkable) continue;  // shut and opened again, or the other way round
    (now ? opened_ : blocked_).push_back(p.node);
  }
  pending_.clear();
  if (blocked_.empty() && opened_.empty()) return;
  components_.Update(walk_, blocked_, opened_);
  changed_.assign(blocked_.begin(), blocked_.end());
  changed_.insert(changed_.end(), opened_.begin(), opened_.end());
  UpdateJumps(changed_);
}

void GridSearch::UpdateJumps(const std::vector<int>& changed) {
  const int pw = paddedWidth_;
  if (queued_.size() != nodes_.size()) {
    queued_.assign(nodes_.size(), 0);
    pass_ = 0;
  }
  // Turn marks read the 3 x 3 cells round a cell.
  turnChanged_.clear();
  for (int c : changed) {
    for (int oy = -1; oy <= 1; ++oy) {
      for (int ox = -1; ox <= 1; ++ox) {
        const int n = c + ox + oy * pw;
        Node& node = nodes_[n];
        const uint32_t turns = Turns(n);
        if ((node.mark & kTurnMask) == turns) continue;
        node.mark = (node.mark & ~kTurnMask) | turns;
        turnChanged_.push_back(n);
      }
    }
  }
  // A straight value reads its own cell, the cell ahead, and that cell's turns and value.
  for (int k = 0; k < 4; ++k) {
    const int step = kDx[k] + kDy[k] * pw;
    seeds_.clear();
    for (int c : changed) seeds_.insert(seeds_.end(), {c, c - step});
    for (int n : turnChanged_) seeds_.push_back(n - step);
    straightChanged_[k].clear();
    Propagate(k, &straightChanged_[k]);
  }
  // A diagonal value reads its own cell, the two beside its step and the one ahead, and that
  // cell's straight values along both axes and its own diagonal value.
  for (int k = 4; k < 8; ++k) {
    const int dx = kDx[k];
    const int dy = kDy[k];
    const int step = dx + dy * pw;
    seeds_.clear();
    for (int c : changed) seeds_.insert(seeds_.end(), {c, c - dx, c - dy * pw, c - step});
    for (int n : straightChanged_[DirectionIndex(dx, 0)]) seeds_.push_back(n - step);
    for (int n : straightChanged_[DirectionIndex(0, dy)]) seeds_.push_back(n - step);
    Propagate(k, nullptr);
  }
}

void GridSearch::Propagate(int k, std::vector<int>* changedOut) {
  if (++pass_ == 0) {
    std::fill(queued_.begin(), queued_.end(), 0);
    pass_ = 1;
  }
  const int pw = paddedWidth_;
  const int dx = kDx[k];
  const int dy = kDy[k];
  const int step = dx + dy * pw;
  const int cells = static_cast<int>(nodes_.size());
  // A value reads only the cell ahead in its own direction (and tables already up to date), so
  // each line of cells is brought up to date on its own, from the front: the seeds furthest
  // ahead first, each walked back for as long as values change.
  queue_.clear();
  for (int n : seeds_) {
    if (n >= 0 && n < cells) queue_.emplace_back(dx * (n % pw) + dy * (n / pw), n);
  }
  std::sort(queue_.begin(), queue_.end(), std::greater<>());
  for (const auto& [key, seed] : queue_) {
    for (int n = seed; n >= 0 && n < cells && queued_[n] != pass_; n -= step) {
      queued_[n] = pass_;
      const int16_t value = JumpFrom(n, k);
      if (value == nodes_[n].jump[k]) break;
      nodes_[n].jump[k] = value;
      if (changedOut) changedOut->push_back(n);
    }
  }
}

int GridSearch::JumpStraight(int node, int x, int y, int dx, int dy) const {
  int v = nodes_[node].jump[DirectionIndex(dx, dy)];
  int reach = v > 0 ? v : -v;
  int toGoal = INT_MAX;
  if (dy == 0 && goalY_ == y && dx * (goalX_ - x) > 0) toGoal = dx * (goalX_ - x);
  if (dx == 0 && goalX_ == x && dy * (goalY_ - y) > 0) toGoal = dy * (goalY_ - y);
  if (toGoal <= reach) return toGoal;
  return v > 0 ? v : 0;
}

void GridSearch::BeginStamp() {
  if (++stamp_ > kMaxStamp) {
    for (Node& n : nodes_) n.mark &= kTurnMask;
    stamp_ = 1;
  }
}

void GridSearch::Push(int node, int x, int y, double g, int parent, int dx, int dy) {
  Node& s = nodes_[node];
  if ((s.mark >> kStampShift) == stamp_) {
    // Jumps follow straight lines costed by their octile length, so the heuristic is
    // consistent and a closed node is never improved.
    if ((s.mark & kClosedBit) || g >= s.g) return;
  }
  s.g = g;
  s.parent = parent;
  s.mark = (stamp_ << kStampShift) | (s.mark & kTurnMask) | static_cast<uint32_t>(((dy + 1) << 2) | (dx + 1));
  const float gf = static_cast<float>(g);
  // A node pushed again leaves its older entry behind, skipped when it comes out.
  open_.Push({OpenKey(gf + OctileF(x - goalX_, y - goalY_), gf), node, static_cast<uint16_t>(x), static_cast<uint16_t>(y)});
}

void GridSearch::RunSearch(int startNode, int goalNode) {
  BeginStamp();
  open_.Clear();
  lastExpanded_ = 0;
  const int pw = paddedWidth_;
  Push(startNode, startNode % pw, startNode / pw, 0.0, -1, 0, 0);
  // The nodes one expansion pushes: their records are asked for all at once, so their cache
  // misses overlap instead of following one another.
  struct Successor {
    int node;
    int x;
    int y;
    double g;
    int dx;
    int dy;
  };
  Successor next[kMaxSuccessors];
  while (!open_.Empty()) {
    const GridOpenList::Entry e = open_.Pop();
    Node& s = nodes_[e.node];
    if ((s.mark & kClosedBit) || KeyG(e.key) > static_cast<float>(s.g)) continue;
    s.mark |= kClosedBit;
    ++lastExpanded_;
    if (e.node == goalNode) return;
    // The node most likely to come next, while this one is worked on.
    if (const GridOpenList::Entry* likely = open_.Next()) __builtin_prefetch(&nodes_[likely->node]);
    const int x = e.x;
    const int y = e.y;
    const int dx = static_cast<int>(s.mark & 3u) - 1;
    const int dy = static_cast<int>((s.mark >> 2) & 3u) - 1;
    const double g = s.g;
    const int node = e.node;
    int count = 0;
    auto add = [&](int target, int tx, int ty, double tg, int sx, int sy) {
      if (count == kMaxSuccessors) {
        for (int i = 0; i < count; ++i) Push(next[i].node, next[i].x, next[i].y, next[i].g, node, next[i].dx, next[i].dy);
        count = 0;
      }
      __builtin_prefetch(&nodes_[target]);
      next[count++] = {target, tx, ty, tg, sx, sy};
    };
    auto straight = [&](int from, int fx, int fy, double fg, int sx, int sy) {
      const int d = JumpStraight(from, fx, fy, sx, sy);
      if (d != 0) add(from + d * (sx + sy * pw), fx + d * sx, fy + d * sy, fg + d, sx, sy);
    };
    // A diagonal is walked here instead of being pushed at every cell where it could turn:
    // what the straight jumps from those cells find is pushed at once, each reached from this
    // node through its turning cell. On maps of small rooms, where doors stop diagonals at
    // almost every step, this keeps most cells out of the open list.
    auto diagonal = [&](int sx, int sy) {
      const int step = sx + sy * pw;
      const int k = DirectionIndex(sx, sy);
      const int kx = DirectionIndex(sx, 0);
      const int ky = DirectionIndex(0, sy);
      // Where the walk crosses the goal's row or column first, if the goal lies ahead on both
      // axes: a straight jump from there may end on the goal.
      const int ax = sx * (goalX_ - x);
      const int ay = sy * (goalY_ - y);
      const int cross = ax > 0 && ay > 0 ? std::min(ax, ay) : 0;
      int c = node;
      int walked = 0;
      for (;;) {
        const int v = nodes_[c].jump[k];
        int d = v > 0 ? v : 0;
        if (cross > walked && cross - walked <= (v > 0 ? v : -v)) d = cross - walked;
        if (d == 0) return;
        c += d * step;
        walked += d;
        __builtin_prefetch(&nodes_[c + step]);
        __builtin_prefetch(&nodes_[c + 2 * step]);
        const int cx = x + walked * sx;
        const int cy = y + walked * sy;
        const double cg = g + kSqrt2 * walked;
        if (c == goalNode) {
          add(c, cx, cy, cg, sx, sy);
          return;
        }
        if (walked == cross) {
          straight(c, cx, cy, cg, sx, 0);
          straight(c, cx, cy, cg, 0, sy);
          continue;
        }
        // Off the goal's row and column a straight jump ends only on a jump point.
        const Node& at = nodes_[c];
        if (const int h = at.jump[kx]; h > 0) add(c + h * sx, cx + h * sx, cy, cg + h, sx, 0);
        if (const int u = at.jump[ky]; u > 0) add(c + u * sy * pw, cx, cy + u * sy, cg + u, 0, sy);
      }
    };
    if (dx != 0 || dy != 0) {
      const uint32_t turns = (s.mark >> (kTurnShift + 2 * DirectionIndex(dx, dy))) & 3u;
      straight(node, x, y, g, dx, dy);
      // A wall ending just behind us on this side: paths round its end start here.
      if (dx != 0) {
        if (turns & 1u) straight(node, x, y, g, 0, -1), diagonal(dx, -1);
        if (turns & 2u) straight(node, x, y, g, 0, 1), diagonal(dx, 1);
      } else {
        if (turns & 1u) straight(node, x, y, g, -1, 0), diagonal(-1, dy);
        if (turns & 2u) straight(node, x, y, g, 1, 0), diagonal(1, dy);
      }
    } else {
      for (int sy = -1; sy <= 1; sy += 2) {
        straight(node, x, y, g, 0, sy);
        straight(node, x, y, g, sy, 0);
        diagonal(1, sy);
        diagonal(-1, sy);
      }
    }
    for (int i = 0; i < count; ++i) Push(next[i].node, next[i].x, next[i].y, next[i].g, node, next[i].dx, next[i].dy);
  }
}

bool GridSearch::FindPath(glm::ivec2 start, glm::ivec2 goal, GridPath& out) {
  out.Clear();
  if (walkableCount_ == 0) return false;
  SyncTables();
  if (!IsWalkable(start.x, start.y)) start = NearestWalkable(glm::vec2(start) + 0.5f);
  int32_t startComponent = components_.Of(Index(start.x, start.y));
  glm::ivec2 target = goal;
  bool complete = IsWalkable(goal.x, goal.y) && components_.Of(Index(goal.x, goal.y)) == startComponent;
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
    const Node& g = nodes_[goalNode];
    if ((g.mark >> kStampShift) != stamp_ || !(g.mark & kClosedBit)) {
      // Cannot happen for cells of one component; keep the agent where it is all the same.
      out.corners.push_back(start);
      out.complete = false;
    } else {
      for (int n = goalNode; n >= 0; n = nodes_[n].parent) {
        glm::ivec2 cell(n % paddedWidth_ - 1, n / paddedWidth_ - 1);
        if (!out.corners.empty()) {
          // A node reached through a walked diagonal: the turning cell is where the diagonal
          // from here meets the straight line into the later node.
          glm::ivec2 d = out.corners.back() - cell;
          int ax = std::abs(d.x);
          int ay = std::abs(d.y);
          if (ax != 0 && ay != 0 && ax != ay) {
            int t = std::min(ax, ay);
            out.corners.push_back(cell + t * glm::ivec2(d.x > 0 ? 1 : -1, d.y > 0 ? 1 : -1));
          }
        }
        out.corners.push_back(cell);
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
  SyncTables();
  return components_.Of(Index(a.x, a.y)) == components_.Of(Index(b.x, b.y));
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
    if (!walk_[i] || (component >= 0 && components_.Of(i) != component)) return;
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
