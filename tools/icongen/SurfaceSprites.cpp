#include "tools/icongen/SpriteSet.h"

namespace Tarvo::Velorun::IconGen {

namespace {

// Rows and columns between the corners: the part a sliced sprite stretches. Every pixel in it repeats
// its neighbour, so stretching loses nothing.
constexpr int Stretch = 4;

// A rounded face over a darker lip of the same shape `lip` units lower; the lip shows as a band along
// the bottom edge.
Sprite Lipped(std::string name, int radius, int lip, Color face, Color lipColor) {
    const int side = SpriteMargin + radius;
    const int width = 2 * side + Stretch;
    const int height = 2 * side + Stretch + lip;
    return {std::move(name), width, height, {side, side + lip, side, side}, [=](Raster& raster) {
                const Vector2 min(SpriteMargin, SpriteMargin);
                const Vector2 max(static_cast<float>(width - SpriteMargin), static_cast<float>(height - SpriteMargin));
                raster.Fill(RoundedRect(min, max, static_cast<float>(radius)), lipColor);
                raster.Fill(RoundedRect(min, max - Vector2(0.0f, static_cast<float>(lip)), static_cast<float>(radius)), face);
            }};
}

// A rounded rectangle with straight sides just `Stretch` long, drawn by `paint` into its face rect.
Sprite Flat(std::string name, int radius, std::function<void(Raster&, Vector2, Vector2)> paint) {
    const int side = SpriteMargin + radius;
    const int size = 2 * side + Stretch;
    return {std::move(name), size, size, {side, side, side, side}, [=](Raster& raster) {
                paint(raster, Vector2(SpriteMargin, SpriteMargin),
                      Vector2(static_cast<float>(size - SpriteMargin), static_cast<float>(size - SpriteMargin)));
            }};
}

Sprite FlatWhite(std::string name, int radius) {
    return Flat(std::move(name), radius, [radius](Raster& raster, Vector2 min, Vector2 max) {
        raster.Fill(RoundedRect(min, max, static_cast<float>(radius)), Color::white());
    });
}

constexpr int ButtonRadius = 52; // a third of the 160-unit main action
constexpr int ButtonLip = 10;
constexpr int PanelRadius = 44;
constexpr int PanelLip = 10;
constexpr Color NeutralFace = Hex(0xFFFFFF);
constexpr Color NeutralLip = Hex(0xC5CCDD);

constexpr int BarRadius = 26;  // a 56-unit bar
constexpr int BarInset = 6;    // frame width around the track the fill sits in
constexpr int FillShade = 8;   // darker band along the fill's bottom, so a tinted fill keeps its depth

// The shadow is drawn behind an element from a rect grown by ShadowSpread on every side.
constexpr int ShadowSpread = 24;
constexpr int ShadowRadius = PanelRadius;
constexpr float ShadowSoftness = 20.0f;
constexpr Color ShadowColor = Hex(0x0B0E24, 0.32f);

Sprite RoundButton() {
    constexpr int size = 140;
    constexpr float lip = 8.0f;
    constexpr float radius = (size - 2 * SpriteMargin - lip) * 0.5f;
    return {"ButtonRound", size, size, {}, [](Raster& raster) {
                const Vector2 centre(size * 0.5f, SpriteMargin + radius);
                raster.Fill(Circle(centre + Vector2(0.0f, lip), radius), NeutralLip);
                raster.Fill(Circle(centre, radius), NeutralFace);
            }};
}

Sprite RadialDisc() {
    constexpr int size = 128;
    return {"RadialDisc", size, size, {}, [](Raster& raster) {
                raster.Fill(Circle(Vector2(size * 0.5f, size * 0.5f), size * 0.5f - SpriteMargin), Color::white());
            }};
}

Sprite SoftShadow() {
    const int side = ShadowSpread + ShadowRadius;
    const int size = 2 * side + Stretch;
    return {"ShadowSoft", size, size, {side, side, side, side}, [size](Raster& raster) {
                const Vector2 min(ShadowSpread, ShadowSpread);
                const Vector2 max(static_cast<float>(size - ShadowSpread), static_cast<float>(size - ShadowSpread));
                raster.Soft(RoundedRect(min, max, ShadowRadius), ShadowColor, ShadowSoftness);
            }};
}

} // namespace

std::vector<Sprite> SurfaceSprites() {
    std::vector<Sprite> sprites;
    sprites.push_back(Lipped("PanelLight", PanelRadius, PanelLip, Hex(0xF7F8FC), Hex(0xD9DEEA)));
    sprites.push_back(Lipped("PanelDark", PanelRadius, PanelLip, Hex(0x1E2340), Hex(0x121630)));
    sprites.push_back(Lipped("ButtonPrimary", ButtonRadius, ButtonLip, Hex(0xFFC21A), Hex(0xD98E00)));
    sprites.push_back(Lipped("ButtonRewarded", ButtonRadius, ButtonLip, Hex(0x35C759), Hex(0x22963F)));
    sprites.push_back(Lipped("ButtonDanger", ButtonRadius, ButtonLip, Hex(0xFF4D4F), Hex(0xC9302F)));
    sprites.push_back(Lipped("ButtonNeutral", ButtonRadius, ButtonLip, NeutralFace, NeutralLip));
    sprites.push_back(RoundButton());
    sprites.push_back(FlatWhite("Pill", 40));
    sprites.push_back(Flat("ProgressFrame", BarRadius, [](Raster& raster, Vector2 min, Vector2 max) {
        const Vector2 inset(BarInset, BarInset);
        raster.Fill(RoundedRect(min, max, BarRadius), Hex(0x1E2340));
        raster.Fill(RoundedRect(min + inset, max - inset, BarRadius - BarInset), Hex(0x0E1126));
    }));
    sprites.push_back(Flat("ProgressFill", BarRadius - BarInset, [](Raster& raster, Vector2 min, Vector2 max) {
        const Shape face = RoundedRect(min, max, BarRadius - BarInset);
        raster.Fill(face, Color::white());
        raster.Fill(Intersect(face, HalfPlane(max - Vector2(0.0f, FillShade), Vector2(0.0f, -1.0f))), Hex(0xD5D9E4));
    }));
    sprites.push_back(RadialDisc());
    sprites.push_back(SoftShadow());
    sprites.push_back(FlatWhite("RoundedRect", 24));
    return sprites;
}

} // namespace Tarvo::Velorun::IconGen
