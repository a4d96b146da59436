#pragma once

namespace Engine {
class Image;
}

namespace Tarvo::Velorun::UI {

// How an image looks in one touchable state.
class ImageStateParameters {
public:
    virtual ~ImageStateParameters() = default;
    virtual void Apply(Engine::Image& target) const = 0;
};

} // namespace Tarvo::Velorun::UI
