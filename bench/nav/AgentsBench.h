#pragma once

namespace hush {

/// Times frames of the engine with agents wandering on one grid of rooms; returns the median
/// microseconds per frame. With bodies, each agent also carries a dynamic body and a circle.
double MedianAgentFrameMicros(int agents, bool withBodies);

}  // namespace hush
