/*
 * Translates between layer names, indices and bit masks through one table shared by the whole
 * program.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace hush {

namespace {

// Filled on first use, so it is ready however early a caller names a layer.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}

}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names()[layer] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    // When two layers share a name, the lower index wins.
    if (Names()[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // Names on layers 0 and 3 give 1 | 8 = 9.
    if (layer >= 0) mask |= uint32_t{1} << layer;
  }
  return mask;
}

void LayerMask::ResetNames() {
  for (auto& n : Names()) n.clear();
  Names()[0] = "Default";
}

}  // namespace hush
