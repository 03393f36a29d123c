#pragma once

/// Building the largest shipped layout from its map file (reading and checking the map, building
/// floor, walls, furniture and props, and scanning the path-finding grid) and the grid scan
/// alone: prints level_load_ms and level_grid_scan_ms. False when a map cannot be read.
bool ReportLevelLoadFigures();
