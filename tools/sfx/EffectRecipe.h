#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sfx/Dsp.h"

namespace sfx {

/// A rendered clip with the file stem it is written under.
struct RenderedClip {
  std::string stem;
  /// One channel, or two interleaved.
  Buffer samples;
  int channels = 1;
};

/// Renders every variant of a short-effect recipe ("kind": "effect"). Each variant becomes one
/// clip "<name>_<n>". False with a message naming the field on a malformed recipe.
bool RenderEffect(const nlohmann::json& recipe, std::vector<RenderedClip>& out, std::string& error);

}  // namespace sfx
