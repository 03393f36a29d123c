#include "engine/nav/GridComponents.h"

#include <algorithm>
#include <numeric>

namespace hush {

namespace {

// Labels are never reused between full labellings; past this many per cell, label afresh so
// the label forest stays small however often doors open and shut.
constexpr size_t kLabelsPerCellBeforeRelabel = 2;

}  // namespace

void GridComponents::Rebuild(const std::vector<uint8_t>& walk, int paddedWidth) {
  paddedWidth_ = paddedWidth;
  label_.assign(walk.size(), -1);
  parent_.clear();
  const int offsets[4] = {1, -1, paddedWidth, -paddedWidth};
  for (int i = 0; i < static_cast<int>(walk.size()); ++i) {
    if (!walk[i] || label_[i] >= 0) continue;
    const int32_t label = NewLabel();
    label_[i] = label;
    stack_.clear();
    stack_.push_back(i);
    while (!stack_.empty()) {
      int n = stack_.back();
      stack_.pop_back();
      for (int o : offsets) {
        int m = n + o;
        if (walk[m] && label_[m] < 0) {
          label_[m] = label;
          stack_.push_back(m);
        }
      }
    }
  }
}

int32_t GridComponents::Find(int32_t label) const {
  while (parent_[label] != label) {
    parent_[label] = parent_[parent_[label]];  // path halving
    label = parent_[label];
  }
  return label;
}

int32_t GridComponents::NewLabel() {
  parent_.push_back(static_cast<int32_t>(parent_.size()));
  return parent_.back();
}

void GridComponents::Update(const std::vector<uint8_t>& walk, std::span<const int> blocked,
                            std::span<const int> opened) {
  if (parent_.size() > kLabelsPerCellBeforeRelabel * label_.size()) {
    Rebuild(walk, paddedWidth_);
    return;
  }
  const int offsets[4] = {1, -1, paddedWidth_, -paddedWidth_};
  // Shut cells first, against the grid with all of them shut and none of the opened cells
  // labelled yet: those still read -1, so no flood runs through them.
  for (int b : blocked) label_[b] = -1;
  seeds_.clear();
  for (int b : blocked) {
    for (int o : offsets) {
      if (label_[b + o] >= 0) seeds_.emplace_back(Find(label_[b + o]), b + o);
    }
  }
  std::sort(seeds_.begin(), seeds_.end());
  seeds_.erase(std::unique(seeds_.begin(), seeds_.end()), seeds_.end());
  std::vector<int> group;
  for (size_t i = 0; i < seeds_.size();) {
    size_t j = i;
    group.clear();
    for (; j < seeds_.size() && seeds_[j].first == seeds_[i].first; ++j) group.push_back(seeds_[j].second);
    if (group.size() > 1) Split(group);
    i = j;
  }
  // Then every opened cell joins whatever labelled cells touch it.
  for (int c : opened) {
    int32_t label = -1;
    for (int o : offsets) {
      if (label_[c + o] < 0) continue;
      int32_t other = Find(label_[c + o]);
      if (label < 0) {
        label = other;
      } else if (other != label) {
        parent_[other] = label;
      }
    }
    label_[c] = label >= 0 ? label : NewLabel();
  }
}

int GridComponents::FindFlood(int flood) {
  while (floodGroup_[flood] != flood) {
    floodGroup_[flood] = floodGroup_[floodGroup_[flood]];
    flood = floodGroup_[flood];
  }
  return flood;
}

void GridComponents::Split(std::span<const int> seeds) {
  if (seen_.size() != label_.size()) {
    seen_.assign(label_.size(), 0);
    seenBy_.assign(label_.size(), -1);
    splitStamp_ = 0;
  }
  if (++splitStamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    splitStamp_ = 1;
  }
  const int count = static_cast<int>(seeds.size());
  if (static_cast<int>(floods_.size()) < count) floods_.resize(count);
  floodGroup_.resize(count);
  std::iota(floodGroup_.begin(), floodGroup_.end(), 0);
  waiting_.assign(count, 0);
  for (int i = 0; i < count; ++i) {
    Flood& f = floods_[i];
    f.cells.clear();
    f.head = 0;
    f.cells.push_back(seeds[i]);
    seen_[seeds[i]] = splitStamp_;
    seenBy_[seeds[i]] = i;
    waiting_[i] = 1;
  }
  const int offsets[4] = {1, -1, paddedWidth_, -paddedWidth_};
  // Every flood takes one cell in turn. Floods that meet are one piece and go on together; a
  // piece whose floods have nothing left to look round is whole and takes a new label. When
  // one piece is left running, it is what keeps the old label.
  int running = count;
  while (running > 1) {
    for (int i = 0; i < count && running > 1; ++i) {
      Flood& f = floods_[i];
      if (f.head == f.cells.size()) continue;
      const int n = f.cells[f.head++];
      int group = FindFlood(i);
      --waiting_[group];
      for (int o : offsets) {
        const int m = n + o;
        if (label_[m] < 0) continue;
        if (seen_[m] != splitStamp_) {
          seen_[m] = splitStamp_;
          seenBy_[m] = i;
          f.cells.push_back(m);
          ++waiting_[group];
        } else if (int other = FindFlood(seenBy_[m]); other != group) {
          floodGroup_[other] = group;
          waiting_[group] += waiting_[other];
          --running;
        }
      }
      if (waiting_[group] == 0) {
        const int32_t label = NewLabel();
        for (int j = 0; j < count; ++j) {
          if (FindFlood(j) != group) continue;
          for (int c : floods_[j].cells) label_[c] = label;
        }
        --running;
      }
    }
  }
}

}  // namespace hush
