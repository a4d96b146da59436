#pragma once

#include "tools/icongen/Raster.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Velorun::IconGen {

// Nine-slice borders in pixels, in the order the slice documents store them. All zero for a sprite that
// is only ever stretched whole.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool Sliced() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    std::string name; // path under UI/Sprites/ without extension, "Bosses/Chen_Car" for one in a subfolder
    int width = 0;
    int height = 0;
    Border border;
    std::function<void(Raster&)> draw;
};

// Shapes of sliced sprites keep this many transparent pixels to every side, so their edges stay soft
// when the canvas scales them.
constexpr int SpriteMargin = 2;

// Panels, buttons, bars and the other surfaces that screens are built from.
std::vector<Sprite> SurfaceSprites();
// White silhouettes on a 128 grid, and the coloured coin.
std::vector<Sprite> IconSprites();
// Under Bosses/: each boss's round portrait badge (<Boss>_Avatar) and the side view of its car (<Boss>_Car),
// in full colour, in the order of the boss bank.
std::vector<Sprite> BossSprites();
// The catalogue's items in full colour, 256 x 256, in the order of their banks: Tires/<Name> a wheel with
// its rim style, Skins/<Name> a paint chip of the skin's colours and pattern, Neons/<Name> a glow ring of
// the neon's colour on a dark disc.
std::vector<Sprite> ItemSprites();
// Under Leagues/: each league's badge with the symbol of its theme, <League>_Small (128) and _Big (384),
// in league order.
std::vector<Sprite> LeagueSprites();

// The whole set: surfaces first, then icons, the bosses, the items and the leagues.
const std::vector<Sprite>& AllSprites();
// Null when no sprite has that name.
const Sprite* FindSprite(std::string_view name);
Image Draw(const Sprite& sprite);

} // namespace Tarvo::Velorun::IconGen
