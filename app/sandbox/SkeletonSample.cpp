// The game's animated bodies: a character walking with a bird, the monsters, the six birds.
#include "app/sandbox/SandboxSample.h"
#include "engine/skeleton/SkeletonShowcase.h"

HUSH_SANDBOX_SAMPLE(skeleton, 30, [] { hush::SkeletonShowcase::Build(); })
