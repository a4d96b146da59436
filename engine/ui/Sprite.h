#pragma once

#include "engine/math/Vector4.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Asset.h"

#include <memory>

namespace Engine {

class Texture;

// A part of a texture, with nine-slice borders in pixels (x left, y bottom, z right, w top).
class Sprite : public Asset {
public:
    // The rect is in texture pixels (origin bottom left); a missing texture draws plain white.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector4 border = {});

    const std::shared_ptr<Texture>& texture() const { return image; }
    const Rect& rect() const { return pixelRect; }
    const Vector4& border() const { return pixelBorder; }
    // As (xMin, yMin, xMax, yMax) in 0..1 of the texture: the whole sprite, and inside its borders.
    Vector4 outerUV() const;
    Vector4 innerUV() const;

private:
    Vector4 UVOf(float left, float bottom, float right, float top) const;

    std::shared_ptr<Texture> image;
    Rect pixelRect{};
    Vector4 pixelBorder;
};

} // namespace Engine
