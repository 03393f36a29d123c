#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hush {

/// The project's named layers (0 to 31). An object's `layer` is an index; masks have one bit per
/// layer. Layer 0 is "Default"; the game names the rest at start-up.
class LayerMask {
 public:
  /// Number of layers.
  static constexpr int kLayerCount = 32;
  /// A mask with every layer.
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  /// Gives a layer its name; out-of-range layers are ignored.
  static void SetLayerName(int layer, std::string name);
  /// The layer with that name, or -1.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or an empty string.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  /// Forgets every name but "Default" (tests).
  static void ResetNames();
};

}  // namespace hush
