#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/resources/Asset.h"

#include <memory>

namespace Engine {

// How a surface looks; shared by every renderer that uses it, so a change shows on all of them.
class Material : public Asset {
public:
    // A separate material with the same values, for one renderer to change on its own.
    std::shared_ptr<Material> Clone() const {
        auto copy = std::make_shared<Material>();
        copy->SetName(name());
        copy->baseColor = baseColor;
        copy->texture = texture;
        copy->textureOffset = textureOffset;
        copy->textureScale = textureScale;
        copy->emission = emission;
        copy->isUnlit = isUnlit;
        copy->isTransparent = isTransparent;
        return copy;
    }

    Color color() const { return baseColor; }
    void SetColor(Color value) { baseColor = value; }
    const std::shared_ptr<Texture>& mainTexture() const { return texture; }
    void SetMainTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    Vector2 mainTextureOffset() const { return textureOffset; }
    void SetMainTextureOffset(Vector2 value) { textureOffset = value; }
    Vector2 mainTextureScale() const { return textureScale; }
    void SetMainTextureScale(Vector2 value) { textureScale = value; }
    // Added after lighting: glowing parts stay bright in the dark.
    Color emissionColor() const { return emission; }
    void SetEmissionColor(Color value) { emission = value; }
    // Unlit surfaces ignore the light and the ambient colour.
    bool unlit() const { return isUnlit; }
    void SetUnlit(bool value) { isUnlit = value; }
    // Transparent surfaces blend by alpha and are drawn after the opaque ones, far to near.
    bool transparent() const { return isTransparent; }
    void SetTransparent(bool value) { isTransparent = value; }

private:
    Color baseColor = Color::white();
    std::shared_ptr<Texture> texture;
    Vector2 textureOffset{0.0f, 0.0f};
    Vector2 textureScale{1.0f, 1.0f};
    Color emission = Color::black();
    bool isUnlit = false;
    bool isTransparent = false;
};

} // namespace Engine
