/*
 * Applies the state by replacing the image's sprite and nothing else.
 */
#include "src/widgets/SpriteImageStateParameters.h"

#include "engine/ui/Image.h"

namespace Tarvo::Velorun::UI {

void SpriteImageStateParameters::Apply(Engine::Image& target) const { target.SetSprite(sprite); }

} // namespace Tarvo::Velorun::UI
