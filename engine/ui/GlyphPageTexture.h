#pragma once

#include "engine/render/Texture.h"

namespace Engine {

class GlyphAtlas;

// The GPU copy of one glyph atlas page: one channel, sent again only when the page's version moved on.
class GlyphPageTexture : public Texture {
public:
    GlyphPageTexture(const GlyphAtlas& atlas, int page) : glyphAtlas(atlas), pageIndex(page) {}
    ~GlyphPageTexture() override;

    int width() const override;
    int height() const override;
    unsigned NativeTexture() override;
    // How many times the pixels went to the GPU.
    int uploadCount() const { return uploads; }

private:
    const GlyphAtlas& glyphAtlas;
    int pageIndex;
    unsigned glTexture = 0;
    int uploadedVersion = -1;
    int uploads = 0;
};

} // namespace Engine
