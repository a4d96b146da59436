#include "tools/icongen/SpriteFiles.h"
#include "tools/icongen/SpriteSet.h"

#include "src/cars/CarSkinMaterial.h"
#include "src/progression/CarSkinsBank.h"
#include "tests/support/GameFixture.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace Tarvo::Velorun::IconGen;
using Engine::Color;

const std::string kFolderPrefix = std::string(SpriteFolder) + "/";

::testing::AssertionResult Near(const uint8_t* pixel, Color expected, int tolerance) {
    const int want[3] = {static_cast<int>(std::lround(expected.r * 255.0f)), static_cast<int>(std::lround(expected.g * 255.0f)),
                         static_cast<int>(std::lround(expected.b * 255.0f))};
    for (int c = 0; c < 3; ++c)
        if (std::abs(pixel[c] - want[c]) > tolerance)
            return ::testing::AssertionFailure() << "pixel " << int(pixel[0]) << " " << int(pixel[1]) << " " << int(pixel[2])
                                                 << " is not " << want[0] << " " << want[1] << " " << want[2];
    return ::testing::AssertionSuccess();
}

class IconGenSkins : public TestSupport::GameFixture {};

// A skin's chip shows the colours its material paints the car with: the base colour low in the middle
// (between the stripes, under the waves, where a fade starts), and the pattern colour where the pattern
// is sure to be. A colour changed in one place and not the other fails here.
TEST_F(IconGenSkins, EachChipShowsItsMaterialsColours) {
    const auto& skins = Tarvo::Velorun::CarSkinsBank::Instance().ItemsT();
    ASSERT_EQ(skins.size(), 8u);
    // Where each pattern's colour is full on the chip.
    const struct {
        const char* pattern;
        int x, y;
    } patternSpots[] = {{"Stripes", 112, 128}, {"Fade", 128, 34}};
    for (const auto& skin : skins) {
        SCOPED_TRACE(skin.icon);
        ASSERT_EQ(skin.icon.rfind(kFolderPrefix, 0), 0u);
        const Sprite* sprite = FindSprite(skin.icon.substr(kFolderPrefix.size()));
        ASSERT_NE(sprite, nullptr) << "not a sprite of the set";
        const auto material = Engine::Resources::Load<Tarvo::Velorun::CarSkinMaterial>(skin.bodyMaterial);
        ASSERT_NE(material, nullptr);
        const Image chip = Draw(*sprite);
        EXPECT_TRUE(Near(chip.Pixel(128, 212), material->color, 3)) << "base colour";
        for (const auto& spot : patternSpots)
            if (material->pattern == spot.pattern) {
                EXPECT_TRUE(Near(chip.Pixel(spot.x, spot.y), material->patternColor, 3)) << spot.pattern;
            }
    }
}

// The big badge is the small one drawn three times as large, not another drawing: averaged down by three
// it gives the small one back, give or take the edges' anti-aliasing.
TEST(IconGenLeagues, TheBigBadgeIsTheSmallOneScaledUp) {
    const std::vector<Sprite> leagues = LeagueSprites();
    ASSERT_EQ(leagues.size(), 18u);
    for (size_t i = 0; i < leagues.size(); i += 2) {
        const Sprite& small = leagues[i];
        const Sprite& big = leagues[i + 1];
        SCOPED_TRACE(small.name);
        ASSERT_EQ(big.name, small.name.substr(0, small.name.size() - std::string("_Small").size()) + "_Big");
        ASSERT_EQ(small.width, 128);
        ASSERT_EQ(big.width, 384);
        const Image a = Draw(small);
        const Image b = Draw(big);
        double error = 0.0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                int sum = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx) sum += b.Pixel(x * 3 + dx, y * 3 + dy)[3];
                error += std::abs(sum / 9.0 - a.Pixel(x, y)[3]);
            }
        EXPECT_LT(error / (a.width * a.height), 2.0) << "mean alpha difference";
    }
}

} // namespace
