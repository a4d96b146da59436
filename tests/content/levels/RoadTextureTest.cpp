/*
 * Makes the road texture from a theme with easily told colours and samples single pixels for
 * asphalt, lane marks and kerbs.
 */
#include "content/levels/RoadTexture.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::RoadTexture;
using Tarvo::Velorun::TrackTheme;

TEST(RoadTextureTest, AsphaltBetweenDashedLaneMarksAndStripedKerbs) {
    TrackTheme theme;
    theme.roadColor = {0.3f, 0.3f, 0.3f, 1.0f};
    theme.wallColor = {1.0f, 0.0f, 0.0f, 1.0f};
    const auto texture = RoadTexture::Make(theme);
    ASSERT_EQ(texture->width(), RoadTexture::Width);
    // The first boundary between lanes, where a mark is expected.
    const int markColumn = RoadTexture::Width / RoadTexture::Lanes;
    const int middle = RoadTexture::Width / 2;
    // The first row falls in a dash and the last in a gap, so one column shows both states.
    const int dash = 0, gap = RoadTexture::Height - 1;
    auto near = [](Engine::Color a, Engine::Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.02f; };
    EXPECT_TRUE(near(texture->GetPixel(middle, dash), theme.roadColor));
    EXPECT_GT(texture->GetPixel(markColumn, dash).r, 0.8f);
    EXPECT_TRUE(near(texture->GetPixel(markColumn, gap), theme.roadColor));
    EXPECT_TRUE(near(texture->GetPixel(0, dash), theme.wallColor));
    // Opposite edge and opposite row to the wall-coloured sample above, so the kerb has to show
    // both of its stripe colours.
    EXPECT_TRUE(near(texture->GetPixel(RoadTexture::Width - 1, gap), Engine::Color::white()));
}

} // namespace
