#pragma once

#include "src/widgets/ImageStateParameters.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Tarvo::Velorun::UI {

// A state that is just a sprite.
class SpriteImageStateParameters : public ImageStateParameters {
public:
    std::shared_ptr<Engine::Sprite> sprite;

    void Apply(Engine::Image& target) const override;
};

} // namespace Tarvo::Velorun::UI
