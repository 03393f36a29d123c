#pragma once
#include "engine/render/Sprite.h"

/// Shapes the economy panels draw in code: the art set has no round pieces for the wheel.
namespace EconomyArt {

/// A white disc with a soft one-pixel edge, tinted by the image that shows it (the wheel, its
/// slices through a radial fill, rim lights, the hub). One shared texture.
hush::Sprite Disc();

}  // namespace EconomyArt
