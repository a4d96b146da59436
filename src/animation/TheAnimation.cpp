/*
 * Makes the animations tracker singleton reachable through The.
 */
#include "src/core/The.h"

#include "src/animation/AnimationsTracker.h"

namespace Tarvo {

Animations::AnimationsTracker& The::AnimationsTracker() { return Animations::AnimationsTracker::Instance(); }

} // namespace Tarvo
