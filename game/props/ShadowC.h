#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Designer data: the component that draws an object's shadow.
class ShadowC : public hush::Component {
 public:
};
