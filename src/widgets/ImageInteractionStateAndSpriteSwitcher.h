#pragma once

#include "src/widgets/GraphicInteractionStateSwitcherBase.h"
#include "src/widgets/SpriteImageStateParameters.h"

namespace Tarvo::Velorun::UI {

// An image that swaps its sprite with its touchable state.
class ImageInteractionStateAndSpriteSwitcher : public GraphicInteractionStateSwitcherBase<SpriteImageStateParameters> {};

} // namespace Tarvo::Velorun::UI
