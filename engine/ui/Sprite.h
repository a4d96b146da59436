#pragma once

#include "engine/math/Vector4.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string_view>

namespace Engine {

class Texture;

// A part of a texture, with nine-slice borders in pixels (x left, y bottom, z right, w top).
//
// As a resource it is a document next to its image:
//   {"texture": "UI/Sprites/Button.png", "size": [w, h], "border": [left, bottom, right, top], "pixelsPerUnit": 1}
// The texture path is under the resource folder; size (the whole image when left out) is taken from the
// bottom left of the image.
class Sprite : public DataAsset {
public:
    // The rect is in texture pixels (origin bottom left); a missing texture draws plain white.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector4 border = {},
                                          float pixelsPerUnit = 1.0f);
    // Through the resource cache. Null, with the path in the log, when the document or its image is
    // missing or malformed.
    static std::shared_ptr<Sprite> Load(std::string_view path);

    const std::shared_ptr<Texture>& texture() const { return image; }
    const Rect& rect() const { return pixelRect; }
    const Vector4& border() const { return pixelBorder; }
    // Sprite pixels per canvas unit: sliced borders are this many times thinner than in pixels.
    float pixelsPerUnit() const { return unitPixels; }
    // As (xMin, yMin, xMax, yMax) in 0..1 of the texture: the whole sprite, and inside its borders.
    Vector4 outerUV() const;
    Vector4 innerUV() const;

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

private:
    Vector4 UVOf(float left, float bottom, float right, float top) const;

    std::shared_ptr<Texture> image;
    Rect pixelRect{};
    Vector4 pixelBorder;
    float unitPixels = 1.0f;
    // A document that did not make a usable sprite stays cached like this, so it is reported once.
    bool usable = true;
};

} // namespace Engine
