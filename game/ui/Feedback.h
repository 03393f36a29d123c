#pragma once
#include <string>

#include "engine/render/RenderTypes.h"

/// A praise word and its colour, as the designer sets them.
struct Feedback {
  std::string name;
  hush::Color color{};
};
