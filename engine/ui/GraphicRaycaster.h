#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The pointer switch of a canvas or of any subtree (a window): disabled, nothing under it is hit.
// Without one a canvas takes the pointer.
class GraphicRaycaster : public Behaviour {};

} // namespace Engine
