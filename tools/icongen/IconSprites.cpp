/*
 * Builds the interface icons as vector silhouettes on a square grid and hands them out as sprites
 * in a fixed order. Small shape functions join, cut and grow primitives into one outline, which is
 * then wrapped in a sprite whose paint callback fills it with plain white for tinting. The coin is
 * the exception and paints its own colours in layers. Nothing is rasterised here: the callbacks
 * run when a sprite is drawn. In these coordinates y grows downwards, so an angle of 270 degrees
 * points up.
 */
#include "tools/icongen/SpriteSet.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Tarvo::Velorun::IconGen {

using Engine::Mathf;

namespace {

// Icons sit on a 128 grid and keep about 8 units clear of its edge; line details use a 12-unit stroke
// (Line), glyph-like icons (check, cross, plus, arrows) a bolder 20 so they read at arm's length.
constexpr int Grid = 128;
constexpr float Line = 6.0f;  // half of the 12-unit stroke
constexpr float Bold = 10.0f; // half of the 20-unit glyph bars
const Vector2 Centre(Grid * 0.5f, Grid * 0.5f);

Vector2 V(float x, float y) { return {x, y}; }

// Walks ten corners 36 degrees apart, alternating between the two radii. It starts at -90 degrees,
// so corner 0 is an outer tip straight above the centre and corner 1 an inner notch at -54.
Shape Star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(OnCircle(centre, i % 2 == 0 ? outer : inner, -90.0f + 36.0f * static_cast<float>(i)));
    return Polygon(std::move(points));
}

// The callback owns the shape, because the sprite is drawn long after the function that built it
// has returned. White is the neutral fill: multiplied by a tint it gives exactly that tint. The
// empty border means the icon scales whole instead of being nine-sliced.
Sprite White(std::string name, Shape shape) {
    return {std::move(name), Grid, Grid, {}, [shape = std::move(shape)](Raster& raster) { raster.Fill(shape, Color::white()); }};
}

// Gold face, amber rim, an embossed ring and star, one soft shine.
Sprite Coin() {
    return {"IconCoin", Grid, Grid, {}, [](Raster& raster) {
                const Color amber = Hex(0xE39200);
                const Color emboss = Hex(0xF0A91C);
                // Later fills cover earlier ones, so the order matters: the face of radius 49 over
                // the amber disc of 58 leaves a rim 9 wide, and the shine goes on last.
                raster.Fill(Circle(Centre, 58.0f), amber);
                raster.Fill(Circle(Centre, 49.0f), Hex(0xFFC933));
                raster.Fill(Outline(Circle(Centre, 37.0f), 3.0f), emboss);
                // A five-pointed star of radius 20 reaches 20 above its centre but only about 16
                // below, so it is moved down a little to look centred in the ring.
                raster.Fill(Grow(Star(Centre + V(0.0f, 1.5f), 20.0f, 8.5f), 1.5f), emboss);
                raster.Fill(Arc(Centre, 42.0f, 195.0f, 245.0f, 3.5f), Hex(0xFFFFFF, 0.6f));
            }};
}

Shape Cup() {
    const Shape bowl = Intersect(Circle(V(64.0f, 28.0f), 32.0f), HalfPlane(V(0.0f, 16.0f), V(0.0f, -1.0f)));
    // The handles are half circles on the outer sides. The right one runs from 270 to 450 rather
    // than to 90, so that its angles keep rising as it passes 360. Stem and foot overlap their
    // neighbours, which leaves no seams.
    return Union({bowl,
                  Arc(V(32.0f, 34.0f), 13.0f, 90.0f, 270.0f, Line),
                  Arc(V(96.0f, 34.0f), 13.0f, 270.0f, 450.0f, Line),
                  RoundedRect(V(56.0f, 54.0f), V(72.0f, 92.0f), 2.0f),
                  RoundedRect(V(44.0f, 86.0f), V(84.0f, 100.0f), 4.0f),
                  RoundedRect(V(34.0f, 100.0f), V(94.0f, 116.0f), 5.0f)});
}

Shape Gear() {
    std::vector<Shape> parts{Circle(Centre, 40.0f)};
    // Each tooth reaches down to y = 40, well inside the disc whose top is at 24, so the turned
    // copies join it without a gap. The hole is cut after the union and stays clear of the teeth.
    const Shape tooth = RoundedRect(V(53.0f, 6.0f), V(75.0f, 40.0f), 5.0f);
    for (int i = 0; i < 8; ++i) parts.push_back(Rotated(tooth, Centre, 45.0f * static_cast<float>(i)));
    return Subtract(Union(std::move(parts)), Circle(Centre, 17.0f));
}

// The garage: a car seen from the front.
Shape CarFront() {
    const Shape body = Union({RoundedRect(V(12.0f, 56.0f), V(116.0f, 98.0f), 16.0f),
                              Grow(Polygon({V(30.0f, 60.0f), V(40.0f, 26.0f), V(88.0f, 26.0f), V(98.0f, 60.0f)}), 6.0f),
                              RoundedRect(V(18.0f, 90.0f), V(42.0f, 116.0f), 6.0f),
                              RoundedRect(V(86.0f, 90.0f), V(110.0f, 116.0f), 6.0f)});
    const Shape cuts = Union({Grow(Polygon({V(40.0f, 54.0f), V(47.0f, 34.0f), V(81.0f, 34.0f), V(88.0f, 54.0f)}), 2.0f),
                              Circle(V(33.0f, 75.0f), 9.0f), Circle(V(95.0f, 75.0f), 9.0f),
                              RoundedRect(V(50.0f, 70.0f), V(78.0f, 81.0f), 5.0f)});
    return Subtract(body, cuts);
}

// A folded road map with a winding road across it.
Shape Map() {
    const Shape sheet = Grow(Polygon({V(14.0f, 28.0f), V(44.0f, 16.0f), V(84.0f, 28.0f), V(114.0f, 16.0f), V(114.0f, 100.0f),
                                      V(84.0f, 112.0f), V(44.0f, 100.0f), V(14.0f, 112.0f)}),
                             2.0f);
    // Each fold line runs past the sheet's upper and lower edges, so the cuts split it fully into
    // three panels. The road stops short of the sides and leaves them whole.
    const Shape folds = Union({Capsule(V(44.0f, 10.0f), V(44.0f, 106.0f), 2.0f), Capsule(V(84.0f, 22.0f), V(84.0f, 118.0f), 2.0f)});
    const Shape road = Polyline({V(22.0f, 98.0f), V(38.0f, 76.0f), V(62.0f, 78.0f), V(78.0f, 56.0f), V(106.0f, 40.0f)}, 6.0f);
    return Subtract(sheet, Union({folds, road}));
}

// Placed by weight rather than by its bounding box: the corners average to x = (44 + 100 + 44) /
// 3, about 62.7, close to the middle of the grid.
Shape Play() { return Grow(Polygon({V(44.0f, 32.0f), V(100.0f, 64.0f), V(44.0f, 96.0f)}), 8.0f); }

// The badge on rewarded-ad buttons: a disc with the play triangle cut out.
Shape AdPlay() {
    return Subtract(Circle(Centre, 56.0f), Grow(Polygon({V(52.0f, 42.0f), V(88.0f, 64.0f), V(52.0f, 86.0f)}), 4.0f));
}

Shape Lock() {
    const Shape shackle = Union({Arc(V(64.0f, 44.0f), 26.0f, 180.0f, 360.0f, Line), Capsule(V(38.0f, 44.0f), V(38.0f, 62.0f), Line),
                                 Capsule(V(90.0f, 44.0f), V(90.0f, 62.0f), Line)});
    const Shape keyhole = Union({Circle(V(64.0f, 80.0f), 9.0f), RoundedRect(V(60.0f, 80.0f), V(68.0f, 98.0f), 3.0f)});
    // The keyhole is cut from the body before the shackle is added. The shackle's legs end at 62,
    // below the body's top at 58, so the two parts overlap.
    return Union({shackle, Subtract(RoundedRect(V(22.0f, 58.0f), V(106.0f, 116.0f), 14.0f), keyhole)});
}

Shape Check() { return Polyline({V(24.0f, 66.0f), V(52.0f, 94.0f), V(104.0f, 38.0f)}, Bold); }

Shape Close() {
    return Union({Capsule(V(32.0f, 32.0f), V(96.0f, 96.0f), Bold), Capsule(V(96.0f, 32.0f), V(32.0f, 96.0f), Bold)});
}

Shape Plus() {
    return Union({Capsule(V(64.0f, 22.0f), V(64.0f, 106.0f), Bold), Capsule(V(22.0f, 64.0f), V(106.0f, 64.0f), Bold)});
}

Shape ArrowRight() {
    return Union({Capsule(V(22.0f, 64.0f), V(100.0f, 64.0f), Bold), Polyline({V(66.0f, 30.0f), V(100.0f, 64.0f), V(66.0f, 98.0f)}, Bold)});
}

Shape Chest() {
    // The rectangle runs on to y = 80 but is cut at 50, which gives the lid a straight lower edge
    // and leaves a gap of 6 above the body at 56.
    const Shape lid = Intersect(RoundedRect(V(12.0f, 18.0f), V(116.0f, 80.0f), 18.0f), HalfPlane(V(0.0f, 50.0f), V(0.0f, 1.0f)));
    const Shape body = RoundedRect(V(12.0f, 56.0f), V(116.0f, 112.0f), 10.0f);
    const Shape plate = RoundedRect(V(50.0f, 40.0f), V(78.0f, 72.0f), 6.0f);
    const Shape keyhole = Union({Circle(V(64.0f, 53.0f), 5.0f), RoundedRect(V(62.0f, 53.0f), V(66.0f, 63.0f), 1.0f)});
    // The grown plate is cut out first and the plate put back at its own size, leaving a slit 5
    // wide around it. Cutting after the union would remove the plate too.
    return Union({Subtract(Union({lid, body}), Grow(plate, 5.0f)), Subtract(plate, keyhole)});
}

Shape Gift() {
    const Shape lid = RoundedRect(V(12.0f, 44.0f), V(116.0f, 66.0f), 8.0f);
    const Shape box = RoundedRect(V(20.0f, 70.0f), V(108.0f, 116.0f), 8.0f);
    const Shape ribbon = RoundedRect(V(58.0f, 44.0f), V(70.0f, 116.0f), 2.0f);
    // The slot is 20 wide and the ribbon 12, so 4 stay open on each side. The slot reaches past
    // lid and box to cut both right through.
    const Shape wrapped = Union({Subtract(Union({lid, box}), RoundedRect(V(54.0f, 30.0f), V(74.0f, 120.0f), 0.0f)), ribbon});
    // Two filled loops leaning out from the knot, kept clear of it and of the lid by a thin gap.
    const Shape knot = Circle(V(64.0f, 36.0f), 8.0f);
    const Shape loops = Union({Capsule(V(56.0f, 34.0f), V(40.0f, 22.0f), 10.0f), Capsule(V(72.0f, 34.0f), V(88.0f, 22.0f), 10.0f)});
    // The cut at y = 40 keeps the bow 4 above the lid; uncut, the knot would reach 44 and touch
    // it.
    const Shape bow = Intersect(Union({Subtract(loops, Grow(knot, 3.0f)), knot}), HalfPlane(V(0.0f, 40.0f), V(0.0f, 1.0f)));
    return Union({wrapped, bow});
}

Shape Speedometer() {
    const Vector2 hub(64.0f, 72.0f);
    // The dial sweeps 240 degrees over the top, from 150 to 390, and leaves 120 open at the
    // bottom. The needle's round end reaches 34 + 6 = 40, just inside the dial's inner edge at 48
    // - 6 = 42.
    return Union({Arc(hub, 48.0f, 150.0f, 390.0f, Line), Capsule(hub, OnCircle(hub, 34.0f, 315.0f), Line), Circle(hub, 11.0f)});
}

// A chequered finish flag on its pole.
Shape Flag() {
    const Vector2 min(36.0f, 16.0f);
    const float cell = 18.0f;
    std::vector<Shape> parts{Capsule(V(24.0f, 14.0f), V(24.0f, 116.0f), Line),
                             Outline(RoundedRect(min, min + V(4.0f * cell, 3.0f * cell), 2.0f), 3.0f)};
    // Starting each row at row % 2 gives the chequer: columns 0 and 2, then 1 and 3, then 0 and 2.
    // The outline closes the empty cells at the border.
    for (int row = 0; row < 3; ++row)
        for (int column = row % 2; column < 4; column += 2) {
            const Vector2 corner = min + V(static_cast<float>(column) * cell, static_cast<float>(row) * cell);
            parts.push_back(RoundedRect(corner, corner + V(cell, cell), 0.0f));
        }
    return Union(std::move(parts));
}

Shape Crown() {
    return Union({Grow(Polygon({V(16.0f, 42.0f), V(40.0f, 70.0f), V(64.0f, 30.0f), V(88.0f, 70.0f), V(112.0f, 42.0f), V(102.0f, 94.0f),
                                V(26.0f, 94.0f)}),
                       3.0f),
                  RoundedRect(V(26.0f, 100.0f), V(102.0f, 114.0f), 5.0f), Circle(V(16.0f, 38.0f), 8.0f), Circle(V(64.0f, 24.0f), 8.0f),
                  Circle(V(112.0f, 38.0f), 8.0f)});
}

Shape Video() {
    return Union({RoundedRect(V(10.0f, 34.0f), V(86.0f, 94.0f), 14.0f),
                  Grow(Polygon({V(92.0f, 56.0f), V(115.0f, 40.0f), V(115.0f, 88.0f), V(92.0f, 72.0f)}), 3.0f)});
}

// Shown for a failed boss race.
Shape Skull() {
    const Shape head = Union({Circle(V(64.0f, 54.0f), 44.0f), RoundedRect(V(38.0f, 76.0f), V(90.0f, 114.0f), 12.0f)});
    // The two lower slits run to 122, past the jaw's end at 114, so they open at the bottom and
    // divide it into three teeth.
    const Shape cuts = Union({Circle(V(45.0f, 60.0f), 13.0f), Circle(V(83.0f, 60.0f), 13.0f),
                              Grow(Polygon({V(64.0f, 76.0f), V(57.0f, 89.0f), V(71.0f, 89.0f)}), 2.0f),
                              RoundedRect(V(54.0f, 100.0f), V(59.0f, 122.0f), 2.0f), RoundedRect(V(69.0f, 100.0f), V(74.0f, 122.0f), 2.0f)});
    return Subtract(head, cuts);
}

// A car from the side, for places a render of the real car has not loaded yet.
Shape Car() {
    const Vector2 rear(33.0f, 92.0f);
    const Vector2 front(95.0f, 92.0f);
    const Shape body = Union({RoundedRect(V(6.0f, 58.0f), V(122.0f, 92.0f), 14.0f),
                              Grow(Polygon({V(34.0f, 62.0f), V(48.0f, 34.0f), V(86.0f, 34.0f), V(104.0f, 62.0f)}), 4.0f)});
    const Shape windows = Union({Polygon({V(44.0f, 58.0f), V(53.0f, 40.0f), V(65.0f, 40.0f), V(65.0f, 58.0f)}),
                                 Polygon({V(71.0f, 58.0f), V(71.0f, 40.0f), V(83.0f, 40.0f), V(95.0f, 58.0f)})});
    const Shape wheelArches = Union({Circle(rear, 19.0f), Circle(front, 19.0f)});
    // The wheels are added after the arches are cut; with radius 14 inside 19 they stand free with
    // a gap of 5.
    return Union({Subtract(body, Union({windows, wheelArches})), Circle(rear, 14.0f), Circle(front, 14.0f)});
}

} // namespace

// The contact sheet looks some of these up by name and lays them out in this order, so a rename
// has to be carried over there.
std::vector<Sprite> IconSprites() {
    std::vector<Sprite> icons;
    icons.push_back(Coin());
    icons.push_back(White("IconCup", Cup()));
    // The centre lies 4 below the grid's middle because a star reaches further up than down: grown
    // by 4 it spans roughly 10 to 116.
    icons.push_back(White("IconStar", Grow(Star(V(64.0f, 68.0f), 54.0f, 23.0f), 4.0f)));
    icons.push_back(White("IconGear", Gear()));
    icons.push_back(White("IconGarage", CarFront()));
    icons.push_back(White("IconMap", Map()));
    icons.push_back(White("IconPlay", Play()));
    icons.push_back(White("IconAdPlay", AdPlay()));
    icons.push_back(White("IconVideo", Video()));
    icons.push_back(White("IconLock", Lock()));
    icons.push_back(White("IconCheck", Check()));
    icons.push_back(White("IconClose", Close()));
    icons.push_back(White("IconPlus", Plus()));
    icons.push_back(White("IconArrowRight", ArrowRight()));
    // Mirroring about x = 64 maps x to 128 - x, so the tip's corner at 100 lands on 28 and both
    // arrows keep the same form.
    icons.push_back(White("IconArrowLeft", MirroredX(ArrowRight(), Grid * 0.5f)));
    icons.push_back(White("IconChest", Chest()));
    icons.push_back(White("IconGift", Gift()));
    icons.push_back(White("IconSpeedometer", Speedometer()));
    icons.push_back(White("IconFlag", Flag()));
    icons.push_back(White("IconCrown", Crown()));
    icons.push_back(White("IconSkull", Skull()));
    icons.push_back(White("IconCar", Car()));
    return icons;
}

} // namespace Tarvo::Velorun::IconGen
