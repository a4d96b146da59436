#pragma once

#include "engine/resources/Asset.h"

namespace Engine {

// An image the GPU can sample: a loaded picture or a render target.
class Texture : public Asset {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The GL texture name, made or uploaded on first use; needs a current GL context.
    virtual unsigned NativeTexture() = 0;

protected:
    // A new GL texture with linear filtering, bound; repeating or clamped at its edges.
    static unsigned CreateLinearTexture(bool repeat);
};

} // namespace Engine
