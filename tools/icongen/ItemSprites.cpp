#include "tools/icongen/SpriteSet.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Tarvo::Velorun::IconGen {

using Engine::Mathf;

namespace {

constexpr int ItemSize = 256;
const Vector2 Middle(ItemSize * 0.5f, ItemSize * 0.5f);

constexpr Color Navy = Hex(0x1E2340);
constexpr Color Shine = Hex(0xFFFFFF, 0.35f);

Vector2 V(float x, float y) { return {x, y}; }

Sprite Item(std::string name, std::function<void(Raster&)> draw) { return {std::move(name), ItemSize, ItemSize, {}, std::move(draw)}; }

// ---- Tires: the wheel face-on, its tyre, tread and rim as the wheel prefab of the same name.

enum class Tread { Grooved, Smooth, Blocks };
enum class Rim { Spokes, Disc, Star };

struct TireLook {
    const char* name; // as the tire bank spells its icon
    Color tire;
    Color rim;
    Color glow; // clear for none
    Tread tread;
    Rim rimStyle;
    int spokes;
    float rimRadius; // share of the tyre's radius
};

constexpr float TyreRadius = 112.0f;

const TireLook Tires[] = {
    {"Street", Hex(0x1C1C1F), Hex(0xB4B8C0), Color::clear(), Tread::Grooved, Rim::Spokes, 5, 0.62f},
    {"Slick", Hex(0x101010), Hex(0xD9D9D9), Color::clear(), Tread::Smooth, Rim::Disc, 0, 0.66f},
    {"Offroad", Hex(0x2A2520), Hex(0x50525A), Color::clear(), Tread::Blocks, Rim::Spokes, 6, 0.5f},
    {"ChromeStar", Hex(0x151515), Hex(0xF2F2FF), Color::clear(), Tread::Grooved, Rim::Star, 5, 0.72f},
    {"NeonRim", Hex(0x0D0D10), Hex(0x1AE6FF), Hex(0x1AE6FF, 0.55f), Tread::Smooth, Rim::Spokes, 4, 0.68f},
    {"Golden", Hex(0x141210), Hex(0xFFC733), Color::clear(), Tread::Grooved, Rim::Spokes, 8, 0.7f},
};

void DrawTread(Raster& raster, const TireLook& look) {
    const Shape tyre = Circle(Middle, TyreRadius);
    if (look.tread == Tread::Blocks) {
        // Chunky blocks stand out of the tyre's edge.
        const Shape block = RoundedRect(V(116.0f, 4.0f), V(140.0f, 30.0f), 5.0f);
        std::vector<Shape> blocks{tyre};
        for (int i = 0; i < 14; ++i) blocks.push_back(Rotated(block, Middle, 360.0f / 14.0f * static_cast<float>(i)));
        raster.Fill(Union(std::move(blocks)), look.tire);
        return;
    }
    raster.Fill(tyre, look.tire);
    if (look.tread == Tread::Grooved) {
        const Shape groove = RoundedRect(V(126.0f, 14.0f), V(130.0f, 26.0f), 2.0f);
        for (int i = 0; i < 24; ++i) raster.Fill(Rotated(groove, Middle, 15.0f * static_cast<float>(i)), Lighter(look.tire, 0.18f));
    }
    // The sidewall's bead, a lighter line inside the tread.
    raster.Fill(Outline(Circle(Middle, TyreRadius - 30.0f), 2.0f), Lighter(look.tire, 0.12f));
}

void DrawRim(Raster& raster, const TireLook& look) {
    const float radius = TyreRadius * look.rimRadius;
    if (look.glow.a > 0.0f) raster.Soft(Outline(Circle(Middle, radius), 6.0f), look.glow, 12.0f);
    raster.Fill(Circle(Middle, radius), Darker(look.rim, 0.45f));
    raster.Fill(Outline(Circle(Middle, radius - 4.0f), 4.0f), look.rim);
    switch (look.rimStyle) {
    case Rim::Disc:
        raster.Fill(Circle(Middle, radius - 12.0f), look.rim);
        for (int i = 0; i < 6; ++i) raster.Fill(Circle(OnCircle(Middle, radius * 0.55f, 60.0f * static_cast<float>(i) - 90.0f), 7.0f), Darker(look.rim, 0.35f));
        break;
    case Rim::Star: {
        std::vector<Vector2> points;
        for (int i = 0; i < 10; ++i)
            points.push_back(OnCircle(Middle, i % 2 == 0 ? radius - 8.0f : radius * 0.38f, -90.0f + 36.0f * static_cast<float>(i)));
        raster.Fill(Grow(Polygon(std::move(points)), 2.0f), look.rim);
        break;
    }
    case Rim::Spokes: {
        const float halfWidth = look.spokes > 6 ? 5.0f : 8.0f;
        for (int i = 0; i < look.spokes; ++i)
            raster.Fill(Capsule(Middle, OnCircle(Middle, radius - 6.0f, -90.0f + 360.0f / static_cast<float>(look.spokes) * static_cast<float>(i)),
                                halfWidth),
                        look.rim);
        break;
    }
    }
    raster.Fill(Circle(Middle, 20.0f), look.rim);
    raster.Fill(Circle(Middle, 9.0f), Darker(look.rim, 0.3f));
}

Sprite Tire(const TireLook& look) {
    return Item(std::string("Tires/") + look.name, [look](Raster& raster) {
        DrawTread(raster, look);
        DrawRim(raster, look);
        raster.Fill(Arc(Middle, TyreRadius - 14.0f, 200.0f, 250.0f, 4.0f), Hex(0xFFFFFF, 0.22f));
    });
}

// ---- Skins: a paint chip with a lip, in the colours and pattern of the skin's material.

enum class Pattern { Plain, Stripes, Fade, Tiger };

struct SkinLook {
    const char* name; // as the skin bank spells its icon, and its material under Materials/Skins/
    Color color;
    Color patternColor;
    Pattern pattern;
};

// The colours of Materials/Skins/<name>.json.
const SkinLook Skins[] = {
    {"FactoryRed", {0.82f, 0.1f, 0.08f, 1.0f}, Color::black(), Pattern::Plain},
    {"Ocean", {0.05f, 0.35f, 0.78f, 1.0f}, {0.2f, 0.85f, 0.9f, 1.0f}, Pattern::Fade},
    {"Sunburst", {1.0f, 0.62f, 0.05f, 1.0f}, {0.95f, 0.2f, 0.1f, 1.0f}, Pattern::Fade},
    {"Mint", {0.45f, 0.92f, 0.7f, 1.0f}, Color::black(), Pattern::Plain},
    {"Graphite", {0.18f, 0.19f, 0.21f, 1.0f}, {0.9f, 0.9f, 0.92f, 1.0f}, Pattern::Stripes},
    {"CandyPop", {1.0f, 0.4f, 0.75f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, Pattern::Stripes},
    {"Tiger", {1.0f, 0.55f, 0.0f, 1.0f}, {0.06f, 0.05f, 0.05f, 1.0f}, Pattern::Tiger},
    {"Aurora", {0.35f, 0.1f, 0.7f, 1.0f}, {0.1f, 0.95f, 0.6f, 1.0f}, Pattern::Fade},
};

constexpr float ChipLeft = 28.0f, ChipTop = 28.0f, ChipRight = 228.0f, ChipBottom = 218.0f;
constexpr float ChipLip = 10.0f;
constexpr float ChipRadius = 44.0f;
constexpr int FadeBands = 48;

// The chip's face in texture coordinates as the body's paint: u across, v up from its bottom edge.
Vector2 FaceUv(Vector2 p) { return {(p.x - ChipLeft) / (ChipRight - ChipLeft), (ChipBottom - p.y) / (ChipBottom - ChipTop)}; }

void DrawPattern(Raster& raster, const SkinLook& look, const Shape& face) {
    const float width = ChipRight - ChipLeft;
    switch (look.pattern) {
    case Pattern::Plain: break;
    case Pattern::Stripes:
        // Two racing stripes, where the material puts them.
        for (float u : {0.42f, 0.58f})
            raster.Fill(Intersect(face, RoundedRect(V(ChipLeft + (u - 0.05f) * width, 0.0f), V(ChipLeft + (u + 0.05f) * width, ItemSize), 0.0f)),
                        look.patternColor);
        break;
    case Pattern::Fade:
        // Bottom to top, in bands too narrow to see.
        for (int band = 0; band < FadeBands; ++band) {
            const float v0 = static_cast<float>(band) / FadeBands, v1 = static_cast<float>(band + 1) / FadeBands;
            const float top = ChipBottom - v1 * (ChipBottom - ChipTop), bottom = ChipBottom - v0 * (ChipBottom - ChipTop);
            const float t = Mathf::SmoothStep(0.0f, 1.0f, (v0 + v1) * 0.5f);
            raster.Fill(Intersect(face, RoundedRect(V(0.0f, band == FadeBands - 1 ? 0.0f : top - 0.5f), V(ItemSize, band == 0 ? ItemSize : bottom + 0.5f), 0.0f)),
                        Color::Lerp(look.color, look.patternColor, t));
        }
        break;
    case Pattern::Tiger:
        // The material's waves, a little wider apart so they read on a small chip.
        raster.Fill(Intersect(face, Implicit([](Vector2 p) {
                        const Vector2 uv = FaceUv(p);
                        return 0.55f - std::sin(uv.y * 11.0f + std::sin(uv.x * 9.0f) * 1.6f);
                    })),
                    look.patternColor);
        break;
    }
}

Sprite Skin(const SkinLook& look) {
    return Item(std::string("Skins/") + look.name, [look](Raster& raster) {
        const Shape face = RoundedRect(V(ChipLeft, ChipTop), V(ChipRight, ChipBottom), ChipRadius);
        raster.Fill(Moved(face, V(0.0f, ChipLip)), Darker(look.color, 0.3f));
        raster.Fill(face, look.color);
        DrawPattern(raster, look, face);
        raster.Fill(Intersect(face, Capsule(V(70.0f, 60.0f), V(110.0f, 48.0f), 7.0f)), Shine);
    });
}

// ---- Neons: a glow ring of the neon's colour on a dark disc; "NoLight" a plain dark ring.

struct NeonLook {
    const char* name; // as the neon bank spells its icon
    Color color;      // clear for the light-less ring
    bool rainbow;
};

// The colours of the neon prefabs.
const NeonLook Neons[] = {
    {"NoLight", Color::clear(), false},
    {"CyanGlow", {0.1f, 0.95f, 1.0f, 1.0f}, false},
    {"MagentaGlow", {1.0f, 0.15f, 0.85f, 1.0f}, false},
    {"LimeGlow", {0.55f, 1.0f, 0.1f, 1.0f}, false},
    {"AmberGlow", {1.0f, 0.65f, 0.05f, 1.0f}, false},
    {"Rainbow", Color::white(), true},
};

constexpr float RingRadius = 76.0f;
constexpr int RainbowSegments = 36;

// The ring's three passes (a soft glow, the tube, its hot core), each cut to `part` of the ring.
void DrawGlowRing(Raster& raster, Color color, const Shape& part) {
    const Shape ring = Circle(Middle, RingRadius);
    raster.Soft(Intersect(Outline(ring, 10.0f), part), Color(color.r, color.g, color.b, 0.5f), 18.0f);
    raster.Fill(Intersect(Outline(ring, 9.0f), part), color);
    raster.Fill(Intersect(Outline(ring, 3.5f), part), Lighter(color, 0.75f));
}

// The slice of the sprite between two directions from its middle (less than half a turn apart), grown
// by half a pixel so neighbouring slices meet without a seam.
Shape Wedge(float fromDegrees, float toDegrees) {
    const Vector2 from = OnCircle(V(0.0f, 0.0f), 1.0f, fromDegrees), to = OnCircle(V(0.0f, 0.0f), 1.0f, toDegrees);
    return Grow(Intersect(HalfPlane(Middle, V(from.y, -from.x)), HalfPlane(Middle, V(-to.y, to.x))), 0.5f);
}

Color Hue(float degrees) {
    const float h = std::fmod(degrees, 360.0f) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    const int sector = static_cast<int>(h);
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    return {rgb[sector][0], rgb[sector][1], rgb[sector][2], 1.0f};
}

Sprite Neon(const NeonLook& look) {
    return Item(std::string("Neons/") + look.name, [look](Raster& raster) {
        raster.Fill(Circle(Middle, 120.0f), Darker(Navy, 0.35f));
        raster.Fill(Circle(Middle, 112.0f), Navy);
        if (look.color.a == 0.0f) {
            raster.Fill(Outline(Circle(Middle, RingRadius), 9.0f), Hex(0x4A5070));
            raster.Fill(Outline(Circle(Middle, RingRadius), 3.0f), Hex(0x33384F));
        } else if (look.rainbow) {
            const float step = 360.0f / RainbowSegments;
            for (int i = 0; i < RainbowSegments; ++i) {
                const float from = step * static_cast<float>(i) - 90.0f;
                DrawGlowRing(raster, Hue(step * static_cast<float>(i)), Wedge(from, from + step));
            }
        } else {
            DrawGlowRing(raster, look.color, Circle(Middle, ItemSize));
        }
        raster.Fill(Arc(Middle, 100.0f, 200.0f, 250.0f, 4.0f), Hex(0xFFFFFF, 0.18f));
    });
}

} // namespace

std::vector<Sprite> ItemSprites() {
    std::vector<Sprite> sprites;
    for (const TireLook& look : Tires) sprites.push_back(Tire(look));
    for (const SkinLook& look : Skins) sprites.push_back(Skin(look));
    for (const NeonLook& look : Neons) sprites.push_back(Neon(look));
    return sprites;
}

} // namespace Tarvo::Velorun::IconGen
