#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->image = std::move(texture);
    sprite->pixelRect = rect;
    sprite->pixelBorder = border;
    return sprite;
}

Vector4 Sprite::UVOf(float left, float bottom, float right, float top) const {
    if (!image || image->width() <= 0 || image->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(image->width());
    const float h = static_cast<float>(image->height());
    return {left / w, bottom / h, right / w, top / h};
}

Vector4 Sprite::outerUV() const {
    return UVOf(pixelRect.x, pixelRect.y, pixelRect.x + pixelRect.width, pixelRect.y + pixelRect.height);
}

Vector4 Sprite::innerUV() const {
    return UVOf(pixelRect.x + pixelBorder.x, pixelRect.y + pixelBorder.y,
                pixelRect.x + pixelRect.width - pixelBorder.z, pixelRect.y + pixelRect.height - pixelBorder.w);
}

} // namespace Engine
