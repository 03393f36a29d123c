#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sfx/EffectRecipe.h"

namespace sfx {

/// Renders a music recipe ("kind": "song") into one seamless loop named after the recipe: every
/// note tail and echo that runs past the end continues at the beginning. False with a message
/// naming the field on a malformed recipe.
bool RenderSong(const nlohmann::json& recipe, std::vector<RenderedClip>& out, std::string& error);

}  // namespace sfx
