/*
 * Gathers the sprite families into one list on first use, then finds entries by name and
 * rasterises them on demand.
 */
#include "tools/icongen/SpriteSet.h"

namespace Tarvo::Velorun::IconGen {

const std::vector<Sprite>& AllSprites() {
    static const std::vector<Sprite> sprites = [] {
        std::vector<Sprite> all = SurfaceSprites();
        for (Sprite& icon : IconSprites()) all.push_back(std::move(icon));
        for (std::vector<Sprite> family : {BossSprites(), ItemSprites(), LeagueSprites()})
            for (Sprite& sprite : family) all.push_back(std::move(sprite));
        return all;
    }();
    return sprites;
}

// Linear search, first match wins; the pointer goes into the static list, so callers must not
// delete it.
const Sprite* FindSprite(std::string_view name) {
    for (const Sprite& sprite : AllSprites())
        if (sprite.name == name) return &sprite;
    return nullptr;
}

Image Draw(const Sprite& sprite) {
    Raster raster(sprite.width, sprite.height);
    sprite.draw(raster);
    return raster.ToImage();
}

} // namespace Tarvo::Velorun::IconGen
