#pragma once

/// A small, always-valid level map (Tiled JSON with its tileset inside), built into the game so
/// that a level can be played even when every shipped map of a parameter entry is broken.
extern const char* const kFallbackLevelMap;
