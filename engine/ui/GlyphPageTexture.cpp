/*
 * Keeps a GL texture in step with one atlas page, creating and refreshing it when NativeTexture is
 * called.
 */
#include "engine/ui/GlyphPageTexture.h"

#include "engine/text/GlyphAtlas.h"

#include <GLES3/gl3.h>

namespace Engine {

GlyphPageTexture::~GlyphPageTexture() {
    if (glTexture) glDeleteTextures(1, &glTexture);
}

int GlyphPageTexture::width() const { return glyphAtlas.page(pageIndex).width; }
int GlyphPageTexture::height() const { return glyphAtlas.page(pageIndex).height; }

unsigned GlyphPageTexture::NativeTexture() {
    const GlyphAtlasPage& page = glyphAtlas.page(pageIndex);
    if (!glTexture) glTexture = CreateLinearTexture(false);
    // Several changes to a page between two calls cost one upload.
    if (uploadedVersion != page.version) {
        glBindTexture(GL_TEXTURE_2D, glTexture);
        // Rows are packed at one byte a pixel; GL's default alignment of 4 would skew widths not
        // divisible by 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
        uploadedVersion = page.version;
        ++uploads;
    }
    return glTexture;
}

} // namespace Engine
