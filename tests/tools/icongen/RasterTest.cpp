/*
 * Paints simple shapes onto small canvases and checks the pixels against values worked out by
 * hand. Each test fills or softens shapes on a Raster, in painting order, then converts it to an
 * Image and reads the bytes there. Pixel centres sit at half coordinates, so an edge at a whole
 * number falls between two pixels.
 */
#include "tools/icongen/Raster.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Tarvo::Velorun::IconGen;

int Alpha(const Image& image, int x, int y) { return image.Pixel(x, y)[3]; }

// A vertical edge at x = edge covers the pixel it passes through by the part left of it.
TEST(IconGenRaster, StraightEdgeCoversItsPixelByArea) {
    // Pixel 5 spans x 5 to 6, so an edge at 5.25 covers a quarter of it: 0.25 * 255 = 63.75,
    // rounded to 64.
    const struct {
        float edge;
        int alpha; // of pixel 5, whose centre is at 5.5
    } cases[] = {{5.0f, 0}, {5.25f, 64}, {5.5f, 128}, {5.75f, 191}, {6.0f, 255}};
    for (const auto& c : cases) {
        Raster raster(12, 1);
        raster.Fill(HalfPlane({c.edge, 0}, {1, 0}), Color::white());
        const Image image = raster.ToImage();
        EXPECT_EQ(Alpha(image, 4, 0), 255) << c.edge;
        EXPECT_EQ(Alpha(image, 5, 0), c.alpha) << c.edge;
        EXPECT_EQ(Alpha(image, 6, 0), 0) << c.edge;
    }
}

TEST(IconGenRaster, CircleCoverageAddsUpToItsArea) {
    for (const float radius : {5.3f, 20.0f, 27.5f}) {
        Raster raster(64, 64);
        // Even the largest circle only reaches from 4.2 to 59.7, so the canvas clips none of the
        // summed area.
        raster.Fill(Circle({31.7f, 32.2f}, radius), Color::white());
        const Image image = raster.ToImage();
        double area = 0.0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) area += Alpha(image, x, y) / 255.0;
        EXPECT_NEAR(area, 3.14159265 * radius * radius, 0.005 * 3.14159265 * radius * radius) << radius;
    }
}

TEST(IconGenRaster, LaterShapesPaintOverEarlierOnes) {
    Raster raster(4, 4);
    // The square overshoots the canvas by a pixel on each side, so blending alone decides the
    // result: half white over red gives green and blue 127.5, rounded to 128.
    const Shape all = RoundedRect({-1, -1}, {5, 5}, 0);
    raster.Fill(all, Color(1.0f, 0.0f, 0.0f, 1.0f));
    raster.Fill(all, Color(1.0f, 1.0f, 1.0f, 0.5f));
    const Image image = raster.ToImage();
    const uint8_t* p = image.Pixel(2, 2);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{255, 128, 128, 255}));

    // Half-covered colour over transparency keeps its colour; only alpha drops.
    Raster edge(12, 1);
    edge.Fill(HalfPlane({5.5f, 0}, {1, 0}), Hex(0x35C759));
    const Image edgeImage = edge.ToImage();
    const uint8_t* q = edgeImage.Pixel(5, 0);
    EXPECT_EQ((std::vector<int>{q[0], q[1], q[2], q[3]}), (std::vector<int>{0x35, 0xC7, 0x59, 128}));
}

// Scaled with bilinear filtering, a transparent pixel's colour bleeds into the edge: it must be the
// nearest shape's, never black.
TEST(IconGenRaster, TransparentPixelsCarryTheNearestShapesColour) {
    // The gap's midpoint is x = 20: pixel 18 is 11.5 from the left circle and 14.5 from the right,
    // pixel 22 the other way round.
    Raster raster(40, 8);
    raster.Fill(Circle({4, 4}, 3), Hex(0xFF4D4F));
    raster.Fill(Circle({36, 4}, 3), Hex(0x1E2340));
    const Image image = raster.ToImage();
    const struct {
        int x;
        uint32_t rgb;
    } cases[] = {{12, 0xFF4D4F}, {18, 0xFF4D4F}, {22, 0x1E2340}, {39, 0x1E2340}};
    for (const auto& c : cases) {
        const uint8_t* p = image.Pixel(c.x, 4);
        EXPECT_EQ(p[3], 0) << c.x;
        EXPECT_EQ((p[0] << 16) | (p[1] << 8) | p[2], static_cast<int>(c.rgb)) << c.x;
    }
}

TEST(IconGenRaster, SoftEdgeFallsSmoothlyAcrossItsWidth) {
    Raster raster(100, 1);
    // The ramp runs 10 pixels to either side of the edge, from 40 to 60, so pixels 39 and 60 lie
    // just beyond its ends.
    raster.Soft(HalfPlane({50, 0}, {1, 0}), Color::black(), 10.0f);
    const Image image = raster.ToImage();
    EXPECT_EQ(Alpha(image, 39, 0), 255);
    EXPECT_EQ(Alpha(image, 60, 0), 0);
    EXPECT_NEAR(Alpha(image, 50, 0), 128, 12);
    for (int x = 41; x < 60; ++x) EXPECT_LT(Alpha(image, x, 0), Alpha(image, x - 1, 0)) << x;
}

} // namespace
