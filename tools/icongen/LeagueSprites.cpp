/*
 * Draws a round badge for each entry of a table, at two sizes. LeagueSprites walks Looks in order
 * and hands each entry to Badge, which does no drawing itself but stores a callback; the symbol's
 * shape is built and painted when that callback runs with a Raster. Symbols are laid out on one
 * fixed grid and scaled as distance fields, so a single set of coordinates serves both sizes.
 */
#include "tools/icongen/SpriteSet.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Tarvo::Velorun::IconGen {

using Engine::Mathf;

namespace {

// Badges are drawn on a 128 grid and scaled: the small one at 1, the big one at 3.
constexpr int Grid = 128;
constexpr int SmallScale = 1;
constexpr int BigScale = 3;
const Vector2 Centre(Grid * 0.5f, Grid * 0.5f);
constexpr float Line = 6.0f; // half of the 12-unit stroke

Vector2 V(float x, float y) { return {x, y}; }


// The left and right circles touch the bar's ends (x 36 and 98) and its underside (66 + 16 and 70
// + 12 both give 82), so the cloud gets a flat base without bumps.
Shape Cloud() {
    return Union({Circle(V(52.0f, 66.0f), 16.0f), Circle(V(70.0f, 58.0f), 20.0f), Circle(V(86.0f, 70.0f), 12.0f),
                  RoundedRect(V(36.0f, 66.0f), V(98.0f, 82.0f), 8.0f)});
}

// Two beamed quavers.
Shape Notes() {
    // Each head turns about its own centre, such as (46, 83) for the box from (36, 76) to (56,
    // 90), so the tilt does not shift it off its stem.
    return Union({Rotated(RoundedRect(V(36.0f, 76.0f), V(56.0f, 90.0f), 7.0f), V(46.0f, 83.0f), -20.0f),
                  Rotated(RoundedRect(V(70.0f, 70.0f), V(90.0f, 84.0f), 7.0f), V(80.0f, 77.0f), -20.0f),
                  RoundedRect(V(50.0f, 42.0f), V(57.0f, 84.0f), 2.0f), RoundedRect(V(84.0f, 36.0f), V(91.0f, 78.0f), 2.0f),
                  Polygon({V(50.0f, 42.0f), V(91.0f, 34.0f), V(91.0f, 46.0f), V(50.0f, 54.0f)})});
}

// Waves: a few periods of a sine as a stroke.
Shape Wave(float y) {
    std::vector<Vector2> points;
    // 24 steps over 4 pi give two full periods of 12 segments each, so a sample falls exactly on
    // each crest and trough.
    for (int i = 0; i <= 24; ++i) {
        const float x = 34.0f + 60.0f * static_cast<float>(i) / 24.0f;
        points.push_back(V(x, y + std::sin(static_cast<float>(i) / 24.0f * 4.0f * Mathf::PI) * 6.0f));
    }
    return Polyline(points, Line);
}

// Both waves have the same phase, so their centre lines stay 24 units apart at each x.
Shape Waves() { return Union({Wave(52.0f), Wave(76.0f)}); }

Shape Flame() {
    // The circle is exactly as wide as the polygon's base (64 - 20 = 44, 64 + 20 = 84), so it
    // rounds off the bottom without a step. The inner flame is built the same way.
    const Shape outer = Union({Circle(V(64.0f, 76.0f), 20.0f), Polygon({V(44.0f, 76.0f), V(58.0f, 30.0f), V(66.0f, 50.0f), V(78.0f, 36.0f), V(84.0f, 76.0f)})});
    const Shape inner = Union({Circle(V(64.0f, 82.0f), 9.0f), Polygon({V(55.0f, 82.0f), V(64.0f, 58.0f), V(73.0f, 82.0f)})});
    return Subtract(outer, inner);
}

// A leaf with its midrib cut out.
Shape Leaf() {
    // The overlap of the two discs is a lens whose tips lie on the diagonal x + y = 128. The
    // midrib's end points lie on that diagonal too, so moving a disc means moving the rib.
    const Shape blade = Intersect(Circle(V(48.0f, 48.0f), 40.0f), Circle(V(80.0f, 80.0f), 40.0f));
    return Subtract(blade, Capsule(V(46.0f, 82.0f), V(78.0f, 50.0f), 2.5f));
}

Shape Anchor() {
    // The arc from 20 to 160 degrees passes through 90, which is down on screen, so it forms the
    // lower curve; the two triangles cover its ends.
    return Union({Outline(Circle(V(64.0f, 38.0f), 7.0f), 4.0f), RoundedRect(V(60.0f, 44.0f), V(68.0f, 92.0f), 3.0f),
                  RoundedRect(V(48.0f, 52.0f), V(80.0f, 60.0f), 4.0f), Arc(V(64.0f, 70.0f), 24.0f, 20.0f, 160.0f, 4.0f),
                  Polygon({V(34.0f, 68.0f), V(48.0f, 72.0f), V(38.0f, 82.0f)}), Polygon({V(94.0f, 68.0f), V(80.0f, 72.0f), V(90.0f, 82.0f)})});
}

Shape Ellipse(Vector2 centre, float halfWidth, float halfHeight) {
    // The field is 0 on the edge and -1 at the centre, not a distance in pixels; Implicit turns it
    // into one. Both half sizes must be non-zero.
    return Implicit([=](Vector2 p) {
        const float x = (p.x - centre.x) / halfWidth, y = (p.y - centre.y) / halfHeight;
        return x * x + y * y - 1.0f;
    });
}

// A ringed planet, tilted: the ring passes in front of the globe below its middle, with a gap round it.
Shape Planet() {
    constexpr float tilt = -20.0f;
    const Shape ring = Subtract(Ellipse(Centre, 42.0f, 14.0f), Ellipse(Centre, 33.0f, 8.0f));
    // With y running down, an outward normal of (0, -1) keeps the half below the middle.
    const Shape front = Intersect(ring, HalfPlane(Centre, V(0.0f, -1.0f)));
    const Shape globe = Circle(Centre, 20.0f);
    // Only the front half is cut from the globe, 3 units wider than the ring, which leaves the
    // gap. The back half merges into the white globe and so seems to pass behind it. Ring and cut
    // need the same pivot and tilt to stay aligned.
    return Union({Subtract(globe, Rotated(Grow(front, 3.0f), Centre, tilt)), Rotated(ring, Centre, tilt)});
}

// A wrapped sweet, tilted.
Shape Sweet() {
    const Shape wrapped = Union({Circle(Centre, 18.0f), Polygon({V(48.0f, 64.0f), V(28.0f, 48.0f), V(28.0f, 80.0f)}),
                                 Polygon({V(80.0f, 64.0f), V(100.0f, 48.0f), V(100.0f, 80.0f)})});
    // The stripe is cut before turning, so it tilts with the sweet.
    return Rotated(Subtract(wrapped, Capsule(V(56.0f, 52.0f), V(64.0f, 80.0f), 2.5f)), Centre, -30.0f);
}

// Rails running away into the distance over their sleepers.
Shape Rails() {
    return Union({Capsule(V(42.0f, 98.0f), V(58.0f, 30.0f), 4.0f), Capsule(V(86.0f, 98.0f), V(70.0f, 30.0f), 4.0f),
                  RoundedRect(V(36.0f, 80.0f), V(92.0f, 88.0f), 3.0f), RoundedRect(V(43.0f, 59.0f), V(85.0f, 65.0f), 3.0f),
                  RoundedRect(V(49.0f, 40.0f), V(79.0f, 45.0f), 2.5f)});
}

struct LeagueLook {
    const char* name; // as the league icon bank spells its icons
    Color color;      // the league's accent, from its sky
    // A function that builds the symbol, called anew each time a badge is drawn.
    Shape (*symbol)();
};

// In league order.
const LeagueLook Looks[] = {
    {"Skydrive", Hex(0x2A6BEB), &Cloud},   {"Vibes", Hex(0xD9409A), &Notes},  {"Waterslides", Hex(0x14A8E0), &Waves},
    {"Xtreme", Hex(0xF06A24), &Flame},     {"Lawn", Hex(0x43B649), &Leaf},    {"Dock", Hex(0x5B7A95), &Anchor},
    {"Space", Hex(0x4B34A0), &Planet},     {"Candy", Hex(0xF27BB8), &Sweet},  {"Railway", Hex(0xA0703A), &Rails},
};

Sprite Badge(const LeagueLook& look, const char* suffix, int scale) {
    const float s = static_cast<float>(scale);
    // The callback holds its own copy of the look and scale, so it does not depend on the
    // reference passed in.
    return {std::string("Leagues/") + look.name + suffix, Grid * scale, Grid * scale, {}, [look, s](Raster& raster) {
                // Later layers cover earlier ones: this dark disc stays visible only as a rim
                // between radius 52 and 59. Its softness is outside Scaled, so the blur is 1.5
                // pixels at either size.
                raster.Soft(Scaled(Circle(Centre, 59.0f), s), Darker(look.color, 0.35f), 1.5f);
                raster.Fill(Scaled(Circle(Centre, 52.0f), s), look.color);
                raster.Fill(Scaled(Outline(Circle(Centre, 47.0f), 1.5f), s), Hex(0xFFFFFF, 0.3f));
                raster.Fill(Scaled(look.symbol(), s), Color::white());
                raster.Fill(Scaled(Arc(Centre, 44.0f, 200.0f, 250.0f, 2.5f), s), Hex(0xFFFFFF, 0.35f));
            }};
}

} // namespace

std::vector<Sprite> LeagueSprites() {
    std::vector<Sprite> sprites;
    for (const LeagueLook& look : Looks) {
        sprites.push_back(Badge(look, "_Small", SmallScale));
        sprites.push_back(Badge(look, "_Big", BigScale));
    }
    return sprites;
}

} // namespace Tarvo::Velorun::IconGen
