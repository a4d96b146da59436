#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

// A texture (a render texture of a preview, say) over the rect, showing the part given by uvRect.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return image; }
    void SetTexture(std::shared_ptr<Texture> value) { image = std::move(value); }
    const Rect& uvRect() const { return uv; }
    void SetUvRect(Rect value);

    Texture* mainTexture() const override { return image.get(); }

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) const override;

private:
    std::shared_ptr<Texture> image;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
