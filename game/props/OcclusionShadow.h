#pragma once
#include "engine/core/Component.h"

/// Designer data: marks an object that casts an occlusion shadow.
class OcclusionShadow : public hush::Component {};
