#include "tools/icongen/SpriteSet.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Tarvo::Velorun::IconGen {

using Engine::Mathf;

namespace {

constexpr int AvatarSize = 256;
constexpr int CarWidth = 384;
constexpr int CarHeight = 192;

constexpr Color Navy = Hex(0x1E2340);
constexpr Color Ivory = Hex(0xF7F8FC);
constexpr Color Gold = Hex(0xFFC933);
constexpr Color Danger = Hex(0xFF4D4F);
constexpr Color Hub = Hex(0xC5CCDD);

// The badge: a soft darker rim out to 2 pixels from the edge, the boss's colour inside it.
const Vector2 Middle(AvatarSize * 0.5f, AvatarSize * 0.5f);
constexpr float RimRadius = 121.0f;
constexpr float RimSoftness = 3.0f;
constexpr float FaceRadius = 110.0f;

// The driver's head; headgear and marks are placed around it.
const Vector2 Head(128.0f, 112.0f);
constexpr float HeadRadius = 42.0f;

Vector2 V(float x, float y) { return {x, y}; }

enum class Headgear { Helmet, Hair };

// What tells one boss from another: the badge colour, the headgear and one mark drawn over it.
struct BossLook {
    const char* name; // as the boss bank spells it in its sprite paths
    Color color;
    Headgear headgear;
    Shape (*mark)();
    Color markColor;
};

Shape Horns() {
    const Shape left = Grow(Polygon({V(90.0f, 84.0f), V(108.0f, 72.0f), V(96.0f, 52.0f), V(74.0f, 32.0f), V(80.0f, 60.0f)}), 4.0f);
    return Union({left, MirroredX(left, Middle.x)});
}

// A mirrored visor across a full-face helmet.
Shape Visor() { return RoundedRect(V(84.0f, 96.0f), V(172.0f, 132.0f), 17.0f); }

// A cap with its peak to the right.
Shape Cap() {
    const Shape crown = Intersect(Circle(Head, HeadRadius + 5.0f), HalfPlane(V(0.0f, Head.y - 8.0f), V(0.0f, 1.0f)));
    return Union({crown, RoundedRect(V(128.0f, Head.y - 16.0f), V(190.0f, Head.y - 5.0f), 5.5f)});
}

// Goggles pushed up onto the helmet, on their strap.
Shape Goggles() {
    const float y = 80.0f;
    return Union({RoundedRect(V(80.0f, y - 5.0f), V(176.0f, y + 5.0f), 5.0f), Circle(V(108.0f, y), 15.0f), Circle(V(148.0f, y), 15.0f)});
}

// A band round the forehead, its knot's tails flying out behind.
Shape Bandana() {
    const Shape band = Intersect(Circle(Head, HeadRadius + 3.0f), RoundedRect(V(0.0f, 88.0f), V(256.0f, 102.0f), 0.0f));
    return Union({band, Capsule(V(166.0f, 95.0f), V(190.0f, 122.0f), 6.0f), Capsule(V(166.0f, 95.0f), V(194.0f, 102.0f), 6.0f)});
}

Shape Star() {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float radians = (-90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
        const float radius = i % 2 == 0 ? 17.0f : 7.5f;
        points.push_back(V(128.0f, 82.0f) + Vector2(std::cos(radians), std::sin(radians)) * radius);
    }
    return Grow(Polygon(std::move(points)), 1.5f);
}

Shape Crown() {
    return Grow(Polygon({V(98.0f, 76.0f), V(96.0f, 46.0f), V(112.0f, 60.0f), V(128.0f, 38.0f), V(144.0f, 60.0f), V(160.0f, 46.0f),
                         V(158.0f, 76.0f)}),
                2.0f);
}

// A bolt down the helmet's side.
Shape Lightning() {
    return Grow(Polygon({V(150.0f, 60.0f), V(130.0f, 92.0f), V(146.0f, 92.0f), V(134.0f, 124.0f), V(170.0f, 82.0f), V(154.0f, 82.0f),
                         V(166.0f, 60.0f)}),
                1.5f);
}

// In the order of the boss bank; each colour has its own hue so the eight badges tell apart when small.
const BossLook Looks[] = {
    {"ElDiablo", Hex(0xE53935), Headgear::Hair, &Horns, Ivory},
    {"Chen", Hex(0x14B8A6), Headgear::Helmet, &Visor, Hex(0x8FEAFF)},
    {"Manuel", Hex(0xFF8A1F), Headgear::Hair, &Cap, Ivory},
    {"Marcus", Hex(0x2F6FEB), Headgear::Helmet, &Goggles, Gold},
    {"Pepe", Hex(0x43C15A), Headgear::Hair, &Bandana, Danger},
    {"MinJun", Hex(0x8E5CF7), Headgear::Helmet, &Star, Gold},
    {"LilSian", Hex(0xFF5FA2), Headgear::Hair, &Crown, Gold},
    {"Furiosa", Hex(0xFFD60A), Headgear::Helmet, &Lightning, Danger},
};

// A full-face helmet with its eye slot, or hair in a darker tone of the badge, cut round the face.
void DrawHeadgear(Raster& raster, const BossLook& look) {
    if (look.headgear == Headgear::Helmet) {
        raster.Fill(Circle(Head, HeadRadius + 6.0f), Ivory);
        raster.Fill(RoundedRect(V(92.0f, 102.0f), V(164.0f, 128.0f), 13.0f), Navy);
        return;
    }
    const Shape hair = Intersect(Circle(Head, HeadRadius + 5.0f), HalfPlane(V(0.0f, Head.y + 16.0f), V(0.0f, 1.0f)));
    raster.Fill(Subtract(hair, Circle(V(Head.x, Head.y + 28.0f), 34.0f)), Darker(look.color, 0.55f));
}

Sprite Avatar(const BossLook& look) {
    return {std::string("Bosses/") + look.name + "_Avatar", AvatarSize, AvatarSize, {}, [look](Raster& raster) {
                raster.Soft(Circle(Middle, RimRadius), Darker(look.color, 0.35f), RimSoftness);
                const Shape face = Circle(Middle, FaceRadius);
                raster.Fill(face, look.color);
                // Head and shoulders, cut off where the badge ends.
                const Shape shoulders = Union({RoundedRect(V(50.0f, 184.0f), V(206.0f, 320.0f), 64.0f),
                                               RoundedRect(V(112.0f, 140.0f), V(144.0f, 196.0f), 12.0f)});
                raster.Fill(Intersect(Union({shoulders, Circle(Head, HeadRadius)}), face), Navy);
                DrawHeadgear(raster, look);
                raster.Fill(look.mark(), look.markColor);
                raster.Fill(Arc(Middle, 98.0f, 200.0f, 250.0f, 4.0f), Hex(0xFFFFFF, 0.35f));
            }};
}

// A low race car from the side, nose to the right, on a soft ground shadow.
Sprite Car(const BossLook& look) {
    return {std::string("Bosses/") + look.name + "_Car", CarWidth, CarHeight, {}, [look](Raster& raster) {
                raster.Soft(RoundedRect(V(40.0f, 170.0f), V(344.0f, 182.0f), 6.0f), Hex(0x000000, 0.28f), 5.0f);
                const Vector2 rear(100.0f, 148.0f);
                const Vector2 front(292.0f, 148.0f);
                const Shape hull = Union({RoundedRect(V(14.0f, 100.0f), V(370.0f, 150.0f), 20.0f),
                                          Grow(Polygon({V(128.0f, 104.0f), V(172.0f, 72.0f), V(248.0f, 72.0f), V(298.0f, 104.0f)}), 6.0f)});
                // The bonnet falls away to a low nose.
                const Shape bonnet = Polygon({V(312.0f, 0.0f), V(384.0f, 0.0f), V(384.0f, 122.0f), V(312.0f, 98.0f)});
                const Shape spoiler = Union({RoundedRect(V(10.0f, 74.0f), V(72.0f, 86.0f), 5.0f), Capsule(V(40.0f, 86.0f), V(46.0f, 104.0f), 5.0f)});
                const Shape body = Subtract(Union({Subtract(hull, bonnet), spoiler}), Union({Circle(rear, 38.0f), Circle(front, 38.0f)}));
                raster.Fill(body, look.color);
                raster.Fill(Intersect(body, RoundedRect(V(0.0f, 114.0f), V(384.0f, 128.0f), 0.0f)), Darker(look.color, 0.35f));
                const Shape glass = Polygon({V(144.0f, 100.0f), V(178.0f, 79.0f), V(242.0f, 79.0f), V(282.0f, 100.0f)});
                raster.Fill(Subtract(glass, RoundedRect(V(206.0f, 72.0f), V(214.0f, 104.0f), 2.0f)), Navy);
                for (const Vector2 wheel : {rear, front}) {
                    raster.Fill(Circle(wheel, 32.0f), Navy);
                    raster.Fill(Circle(wheel, 14.0f), Hub);
                }
            }};
}

} // namespace

std::vector<Sprite> BossSprites() {
    std::vector<Sprite> sprites;
    for (const BossLook& look : Looks) {
        sprites.push_back(Avatar(look));
        sprites.push_back(Car(look));
    }
    return sprites;
}

} // namespace Tarvo::Velorun::IconGen
