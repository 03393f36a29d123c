#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// The level's end point; data only.
class EndLevelPoint : public hush::Component {
 public:
};
