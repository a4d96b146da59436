/*
 * Checks the distance functions that drawings are built from, by evaluating each shape at one
 * point and comparing with a distance worked out by hand. A shape is called with a point and
 * returns a negative value inside, zero on the edge and a positive value outside. Combined and
 * transformed shapes are called the same way, so a single table covers primitives, set operations
 * and moves alike. Coordinates have y growing downwards, which decides what "above", "upper" and
 * "clockwise" mean in the rows.
 */
#include "tools/icongen/Shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tarvo::Velorun::IconGen;

// An L: the notch at the top right is outside.
Shape LShape(bool reversed) {
    // The notch is the square from (10, 10) to (20, 20). Its centre is 5 from both inner edges,
    // though it lies inside the L's bounding box, so a test against the box alone would get its
    // sign wrong.
    std::vector<Vector2> points{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    // The same outline walked backwards must give the same signs, so callers may list points in
    // either direction.
    if (reversed) return Polygon(std::vector<Vector2>(points.rbegin(), points.rend()));
    return Polygon(points);
}

TEST(IconGenShape, DistancesAreSignedAndExact) {
    const struct {
        std::string what;
        // Subtracting takes the larger of the first distance and the negated second: at the centre
        // of the ring that is max(-10, 5) = 5, outside. An outline lies wholly within the shape's
        // edge, so with width 2 on radius 10 it covers radii 8 to 10.
        Shape shape;
        // Arc angles run from +x towards +y, so 180 to 360 passes through (0, -10), and the last
        // argument is half the line's thickness. From (0, 10) the nearest parts are the ends at
        // (-10, 0) and (10, 0), 14.142 away less 2.
        Vector2 point;
        float distance;
    } cases[] = {
        {"circle outside", Circle({0, 0}, 10), {13, 0}, 3.0f},
        {"circle inside", Circle({0, 0}, 10), {0, 4}, -6.0f},
        {"rounded rect above its top", RoundedRect({0, 0}, {100, 50}, 10), {50, -5}, 5.0f},
        {"rounded rect beside its left", RoundedRect({0, 0}, {100, 50}, 10), {-3, 25}, 3.0f},
        {"rounded rect at its box corner", RoundedRect({0, 0}, {100, 50}, 10), {0, 0}, 14.1421356f - 10.0f},
        {"rounded rect centre", RoundedRect({0, 0}, {100, 50}, 10), {50, 25}, -25.0f},
        {"half plane kept side", HalfPlane({0, 16}, {0, -1}), {5, 20}, -4.0f},
        {"half plane cut side", HalfPlane({0, 16}, {0, -1}), {5, 10}, 6.0f},
        {"capsule side", Capsule({0, 0}, {10, 0}, 3), {5, 5}, 2.0f},
        {"capsule past its end", Capsule({0, 0}, {10, 0}, 3), {-4, 0}, 1.0f},
        {"polygon inside the L", LShape(false), {5, 5}, -5.0f},
        {"polygon inside the L's arm", LShape(false), {15, 5}, -5.0f},
        {"polygon in the notch", LShape(false), {15, 15}, 5.0f},
        {"polygon beyond the right", LShape(false), {25, 5}, 5.0f},
        {"polygon either winding", LShape(true), {15, 15}, 5.0f},
        {"polygon either winding, inside", LShape(true), {5, 15}, -5.0f},
        {"upper arc on its line", Arc({0, 0}, 10, 180, 360, 2), {0, -10}, -2.0f},
        {"upper arc outside its line", Arc({0, 0}, 10, 180, 360, 2), {0, -14}, 2.0f},
        {"upper arc inside its circle", Arc({0, 0}, 10, 180, 360, 2), {0, -5}, 3.0f},
        {"upper arc below, nearest its ends", Arc({0, 0}, 10, 180, 360, 2), {0, 10}, 14.1421356f - 2.0f},
        {"arc across 0 degrees", Arc({0, 0}, 10, 270, 450, 2), {10, 0}, -2.0f},
        {"arc across 0 degrees, far side", Arc({0, 0}, 10, 270, 450, 2), {-10, 0}, 14.1421356f - 2.0f},
        {"union takes the nearer", Union({Circle({0, 0}, 2), Circle({10, 0}, 2)}), {9, 0}, -1.0f},
        {"intersect takes the farther", Intersect(Circle({0, 0}, 5), Circle({6, 0}, 5)), {3, 0}, -2.0f},
        {"subtract leaves a hole", Subtract(Circle({0, 0}, 10), Circle({0, 0}, 5)), {0, 0}, 5.0f},
        {"subtract keeps the ring", Subtract(Circle({0, 0}, 10), Circle({0, 0}, 5)), {7, 0}, -2.0f},
        {"grow", Grow(Circle({0, 0}, 10), 3), {12, 0}, -1.0f},
        {"outline inside", Outline(Circle({0, 0}, 10), 2), {9, 0}, -1.0f},
        {"outline centre is outside", Outline(Circle({0, 0}, 10), 2), {0, 0}, 8.0f},
        {"moved", Moved(Circle({0, 0}, 1), {5, 0}), {5, 0}, -1.0f},
        // Clockwise on screen (y down): a bar along +x turns to point down.
        {"rotated bar now points down", Rotated(RoundedRect({0, -1}, {10, 1}, 0), {0, 0}, 90), {0, 8}, -1.0f},
        {"rotated bar left its old place", Rotated(RoundedRect({0, -1}, {10, 1}, 0), {0, 0}, 90), {8, 0}, 7.0f},
        {"mirrored", MirroredX(Circle({10, 0}, 1), 64), {118, 0}, -1.0f},
        // Distances scale with the shape, or a big copy of a small drawing would have blurred edges.
        {"scaled: the edge moves out with the centre", Scaled(Circle({10, 0}, 2), 3), {36, 0}, 0.0f},
        {"scaled keeps distances in pixels", Scaled(Circle({10, 0}, 2), 3), {30, 9}, 3.0f},
        // A squared field over its slope is the distance at its edge and close to it just beside.
        {"implicit on its edge", Implicit([](Vector2 p) { return p.sqrMagnitude() - 100.0f; }), {10, 0}, 0.0f},
        {"implicit a pixel outside", Implicit([](Vector2 p) { return p.sqrMagnitude() - 100.0f; }), {0, 11}, 21.0f / 22.0f},
    };
    // The label tells which row failed, as the loop carries on after a mismatch.
    for (const auto& c : cases) EXPECT_NEAR(c.shape(c.point), c.distance, 1e-4f) << c.what;
}

} // namespace
