/*
 * Lays the drawn sprites out on one tall preview page and returns it as an opaque RGBA image.
 * Sprites are rasterised once into a map by name, and each placement samples that stored image,
 * stretched and tinted, over what the page already holds. A running y cursor moves down from
 * section to section, and the order of the drawing calls decides what lies on top. Colours stay in
 * floats until the last step turns the page into bytes.
 */
#include "tools/icongen/ContactSheet.h"

#include "tools/icongen/SpriteSet.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Tarvo::Velorun::IconGen {

using Engine::Mathf;

namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 24;
constexpr Color Sky = Hex(0x5C8FE6);
constexpr Color Navy = Hex(0x1E2340);

// A premultiplied float page the sprites are laid on.
class Page {
public:
    Page(int width, int height) : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, Sky) {}

    // Overwrites whole rows instead of blending, so a strip has to be laid before the sprites that
    // sit on it. Rows outside the page are clipped by the loop bounds.
    void Band(int y, int height, Color color) {
        for (int row = std::max(0, y); row < std::min(m_Height, y + height); ++row)
            std::fill_n(m_Pixels.begin() + static_cast<std::ptrdiff_t>(row) * m_Width, m_Width, color);
    }

    // Draws `image` into the rect at (x, y) of the given size, nine-sliced by `border`, tinted.
    void Put(const Image& image, const Border& border, int x, int y, int width, int height, Color tint = Color::white()) {
        for (int row = 0; row < height; ++row) {
            const float v = SourceCoordinate(static_cast<float>(row) + 0.5f, height, image.height, border.top, border.bottom);
            for (int column = 0; column < width; ++column) {
                const int px = x + column;
                const int py = y + row;
                // Pixels off the page are skipped, so a sprite may hang over an edge.
                if (px < 0 || py < 0 || px >= m_Width || py >= m_Height) continue;
                const float u = SourceCoordinate(static_cast<float>(column) + 0.5f, width, image.width, border.left, border.right);
                const Color source = Sample(image, u, v) * tint;
                Color& destination = m_Pixels[static_cast<size_t>(py) * m_Width + px];
                // Sample returns straight alpha, so the colour is multiplied by its alpha here.
                // White at alpha 0.25 over a channel of 0.4 gives 0.25 + 0.4 * 0.75 = 0.55. The
                // alpha channel itself comes out as 1 - source.a, hence the reset to 1 afterwards.
                destination = Color(source.r * source.a, source.g * source.a, source.b * source.a, 0.0f) + destination * (1.0f - source.a);
                destination.a = 1.0f;
            }
        }
    }

    Image ToImage() const {
        Image image{m_Width, m_Height, std::vector<uint8_t>(m_Pixels.size() * 4)};
        for (size_t i = 0; i < m_Pixels.size(); ++i) {
            const Color& c = m_Pixels[i];
            // Clamping comes first because converting an out-of-range float to uint8_t is
            // undefined; adding 0.5 then rounds to the nearest byte, so 0.5 becomes 128.
            image.rgba[i * 4 + 0] = static_cast<uint8_t>(Mathf::Clamp01(c.r) * 255.0f + 0.5f);
            image.rgba[i * 4 + 1] = static_cast<uint8_t>(Mathf::Clamp01(c.g) * 255.0f + 0.5f);
            image.rgba[i * 4 + 2] = static_cast<uint8_t>(Mathf::Clamp01(c.b) * 255.0f + 0.5f);
            image.rgba[i * 4 + 3] = 255;
        }
        return image;
    }

private:
    // Nine-slice along one axis: the low and high borders keep their size, the middle stretches; a
    // sprite without borders scales whole.
    static float SourceCoordinate(float target, int targetSize, int sourceSize, int low, int high) {
        if (low + high == 0) return target * static_cast<float>(sourceSize) / static_cast<float>(targetSize);
        // With borders of 40 on a 96-pixel source stretched to 560, position 20 stays 20, position
        // 540 becomes 540 - 464 = 76, and position 280 becomes 40 + 240 * 16 / 480 = 48.
        if (target < static_cast<float>(low)) return target;
        if (target > static_cast<float>(targetSize - high)) return target - static_cast<float>(targetSize - sourceSize);
        // Positions arrive at half pixels and borders are whole numbers, so when the borders use
        // up the whole target one of the returns above is taken and the division by zero is never
        // reached.
        const float middle = static_cast<float>(targetSize - low - high);
        return static_cast<float>(low) + (target - static_cast<float>(low)) * static_cast<float>(sourceSize - low - high) / middle;
    }

    // Bilinear, weighting colours by alpha.
    static Color Sample(const Image& image, float u, float v) {
        // Texel centres lie at half coordinates, so after the shift u = 2.5 falls exactly on texel
        // 2 with no share from its neighbour.
        const float fx = u - 0.5f;
        const float fy = v - 0.5f;
        // A plain cast would turn -0.25 into 0 and leave a negative blend factor at the left and
        // top edges; floor gives -1, which the clamp below maps to the edge pixel.
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(x0);
        const float ty = fy - static_cast<float>(y0);
        Color sum = Color::clear();
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int sx = std::clamp(x0 + dx, 0, image.width - 1);
                const int sy = std::clamp(y0 + dy, 0, image.height - 1);
                const uint8_t* p = image.Pixel(sx, sy);
                // Alpha is part of the weight, so transparent pixels lend no colour. An opaque red
                // pixel and a transparent one in equal shares sum to (0.5, 0, 0, 0.5), and the
                // division at the end restores full red at alpha 0.5 instead of a dark fringe.
                const float weight = (dx ? tx : 1.0f - tx) * (dy ? ty : 1.0f - ty) * static_cast<float>(p[3]) / 255.0f;
                sum = sum + Color(p[0] / 255.0f * weight, p[1] / 255.0f * weight, p[2] / 255.0f * weight, weight);
            }
        return sum.a > 0.0f ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a) : Color::clear();
    }

    int m_Width;
    int m_Height;
    std::vector<Color> m_Pixels;
};

struct Drawn {
    Image image;
    Border border;
};

std::map<std::string, Drawn> DrawAll() {
    std::map<std::string, Drawn> drawn;
    // Should two sprites share a name, the later one replaces the earlier, so names have to be
    // unique across the sets.
    for (const Sprite& sprite : AllSprites()) drawn[sprite.name] = {Draw(sprite), sprite.border};
    return drawn;
}

} // namespace

Image ContactSheet() {
    const std::map<std::string, Drawn> sprites = DrawAll();
    const auto put = [&](Page& page, const std::string& name, int x, int y, int width = 0, int height = 0, Color tint = Color::white()) {
        // at throws std::out_of_range for a name the map does not hold, so renaming a sprite means
        // changing its uses below too. A width or height of 0 stands for the image's own.
        const Drawn& d = sprites.at(name);
        page.Put(d.image, d.border, x, y, width ? width : d.image.width, height ? height : d.image.height, tint);
    };

    // The height is fixed and whatever falls below it is dropped without an error, so added
    // sections or rows may need a larger number here.
    Page page(SheetWidth, 5250);
    int y = Gap;

    // Every surface and icon at its own size, in set order (the bosses have their own rows below).
    std::vector<Sprite> plain = SurfaceSprites();
    for (Sprite& icon : IconSprites()) plain.push_back(std::move(icon));
    int x = Gap;
    int rowHeight = 0;
    for (const Sprite& sprite : plain) {
        // Wraps when the sprite's right edge would enter the right margin; the next row starts
        // below the tallest sprite of the finished one.
        if (x + sprite.width > SheetWidth - Gap) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        put(page, sprite.name, x, y);
        x += sprite.width + Gap;
        rowHeight = std::max(rowHeight, sprite.height);
    }
    y += rowHeight + 2 * Gap;

    // Icons tinted navy on a light panel strip.
    const std::vector<Sprite> icons = IconSprites();
    const int perRow = (SheetWidth - Gap) / (128 + Gap);
    // Rounds up: 1576 / 152 puts ten icons in a row, so 22 icons need (22 + 9) / 10 = 3 rows.
    const int iconRows = (static_cast<int>(icons.size()) + perRow - 1) / perRow;
    page.Band(y, iconRows * (128 + Gap) + Gap, Hex(0xF7F8FC));
    for (size_t i = 0; i < icons.size(); ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        put(page, icons[i].name, Gap + column * (128 + Gap), y + Gap + row * (128 + Gap), 0, 0,
            icons[i].name == "IconCoin" ? Color::white() : Navy);
    }
    y += iconRows * (128 + Gap) + 3 * Gap;

    // The sliced sprites at the sizes screens use, with the shadow behind the panels and main buttons.
    const auto shadowed = [&](const std::string& name, int sx, int sy, int width, int height) {
        // The shadow goes down first, 24 pixels larger on each side and shifted 12 down, so it
        // shows most below the sprite.
        put(page, "ShadowSoft", sx - 24, sy - 24 + 12, width + 48, height + 48);
        put(page, name, sx, sy, width, height);
    };
    shadowed("ButtonPrimary", Gap, y, 560, 160);
    put(page, "IconPlay", Gap + 560 / 2 - 48, y + 24, 96, 96, Navy);
    shadowed("ButtonRewarded", Gap + 600, y, 560, 160);
    put(page, "IconAdPlay", Gap + 600 + 40, y + 28, 88, 88);
    put(page, "ButtonRound", Gap + 1200, y + 10);
    put(page, "IconGear", Gap + 1200 + 22, y + 10 + 16, 96, 96, Navy);
    y += 160 + 2 * Gap;
    shadowed("ButtonDanger", Gap, y, 560, 160);
    put(page, "IconSkull", Gap + 560 / 2 - 48, y + 24, 96, 96);
    shadowed("ButtonNeutral", Gap + 600, y, 560, 160);
    put(page, "IconArrowRight", Gap + 600 + 280 - 48, y + 24, 96, 96, Navy);
    put(page, "Pill", Gap + 1200, y + 36, 320, 88, Hex(0x000000, 0.45f));
    put(page, "IconCoin", Gap + 1200 + 4, y + 36 + 4, 80, 80);
    y += 160 + 3 * Gap;

    // A light and a dark window with a progress bar, a grid of cells and a button each.
    for (int dark = 0; dark < 2; ++dark) {
        // The loop counter is both position and theme: the light window starts at 24 and the dark
        // one at 804, which leaves 60 between them.
        const int px = Gap + dark * 780;
        shadowed(dark ? "PanelDark" : "PanelLight", px, y, 720, 620);
        put(page, "ProgressFrame", px + 48, y + 48, 624, 60);
        put(page, "ProgressFill", px + 48 + 6, y + 48 + 6, 400, 48, dark ? Hex(0x7B6CFF) : Hex(0xFFC21A));
        for (int cell = 0; cell < 2; ++cell) {
            const int cx = px + 48 + cell * (264 + 24);
            put(page, "RoundedRect", cx, y + 144, 264, 264, dark ? Hex(0x2C3358) : Hex(0xE6EAF4));
            put(page, cell ? "IconChest" : "IconGift", cx + 68, y + 144 + 50, 128, 128, dark ? Color::white() : Navy);
            if (cell) put(page, "IconLock", cx + 264 - 72, y + 144 + 16, 56, 56, dark ? Color::white() : Navy);
        }
        put(page, "RadialDisc", px + 48 + 2 * 288 + 8, y + 144 + 64, 64, 64, Hex(0x35C759));
        put(page, "ButtonPrimary", px + 80, y + 620 - 48 - 160, 560, 160);
    }
    y += 620 + 3 * Gap;

    // The boss portraits large, then at the 96 units of the smallest place they are shown, on a light and
    // a dark strip; then the cars, five to a row. The set holds each boss's avatar, then its car.
    const std::vector<Sprite> bosses = BossSprites();
    // Relies on whole pairs; a sprite added for only one boss would shift the avatar and car of
    // those after it.
    const int bossCount = static_cast<int>(bosses.size()) / 2;
    for (int i = 0; i < bossCount; ++i) put(page, bosses[2 * i].name, Gap + i * (160 + Gap), y, 160, 160);
    y += 160 + 2 * Gap;
    for (int dark = 0; dark < 2; ++dark) {
        page.Band(y, 96 + 2 * Gap, dark ? Navy : Hex(0xF7F8FC));
        for (int i = 0; i < bossCount; ++i) put(page, bosses[2 * i].name, Gap + i * (96 + Gap), y + Gap, 96, 96);
        y += 96 + 2 * Gap;
    }
    y += Gap;
    for (int i = 0; i < bossCount; ++i)
        put(page, bosses[2 * i + 1].name, Gap + (i % 5) * (288 + Gap), y + (i / 5) * (144 + Gap), 288, 144);
    // Leaves room for two rows, enough for ten bosses at five to a row; more would run into the
    // items.
    y += 2 * (144 + Gap) + 2 * Gap;

    // The items at the 240 units of a garage cell, on light cells; then the league badges: the small ones
    // at their size on a light and a dark strip, the big ones at 240.
    const std::vector<Sprite> items = ItemSprites();
    constexpr int itemCell = 240;
    const int itemsPerRow = (SheetWidth - Gap) / (itemCell + Gap);
    for (size_t i = 0; i < items.size(); ++i) {
        // % and * bind equally from left to right, so this is (i % itemsPerRow) * 264. With five
        // to a row, item 7 lands in column 2, row 1.
        const int cx = Gap + static_cast<int>(i) % itemsPerRow * (itemCell + Gap);
        const int cy = y + static_cast<int>(i) / itemsPerRow * (itemCell + Gap);
        put(page, "RoundedRect", cx, cy, itemCell, itemCell, Hex(0xE6EAF4));
        put(page, items[i].name, cx + 20, cy + 20, itemCell - 40, itemCell - 40);
    }
    y += (static_cast<int>(items.size()) + itemsPerRow - 1) / itemsPerRow * (itemCell + Gap) + Gap;
    const std::vector<Sprite> leagues = LeagueSprites();
    const int leagueCount = static_cast<int>(leagues.size()) / 2;
    for (int dark = 0; dark < 2; ++dark) {
        page.Band(y, 128 + 2 * Gap, dark ? Navy : Hex(0xF7F8FC));
        for (int i = 0; i < leagueCount; ++i) put(page, leagues[2 * i].name, Gap + i * (128 + Gap), y + Gap);
        y += 128 + 2 * Gap;
    }
    y += Gap;
    for (int i = 0; i < leagueCount; ++i)
        put(page, leagues[2 * i + 1].name, Gap + (i % 6) * (itemCell + Gap), y + (i / 6) * (itemCell + Gap), itemCell, itemCell);
    return page.ToImage();
}

} // namespace Tarvo::Velorun::IconGen
