#pragma once
#include <string>
#include <string_view>

namespace hush {

/// Font family used when a text does not name one.
inline constexpr std::string_view kDefaultFontFamily = "DejaVu Sans";

/// Finds font files through the system's font configuration.
class Font {
 public:
  /// The file of a font family ("DejaVu Sans", "DejaVu Sans:bold"), or a path as given when it
  /// names an existing file; empty when nothing matches.
  static std::string FindFile(std::string_view familyOrPath);
};

}  // namespace hush
