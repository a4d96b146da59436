#include "tools/icongen/SpriteFiles.h"
#include "tools/icongen/SpriteSet.h"

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "src/progression/BossBank.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

using namespace Tarvo::Velorun::IconGen;

using Rgb = std::array<double, 3>;

// The mean colour of the pixels that are at least half opaque.
Rgb MeanColour(const Image& image) {
    Rgb sum{};
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            if (p[3] < 128) continue;
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    for (double& channel : sum) channel /= count > 0 ? count : 1;
    return sum;
}

// The colour most opaque pixels share: the badge's disc, the car's body.
std::tuple<int, int, int> MostCommonColour(const Image& image) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            if (p[3] == 255) ++counts[{p[0], p[1], p[2]}];
        }
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > best->second) best = it;
    return best == counts.end() ? std::tuple<int, int, int>{} : best->first;
}

// The path a boss bank entry names, as the sprite's name in the set.
std::string SpriteName(const std::string& resourcePath) {
    const std::string prefix = std::string(SpriteFolder) + "/";
    return resourcePath.rfind(prefix, 0) == 0 ? resourcePath.substr(prefix.size()) : std::string();
}

class IconGenBossBank : public TestSupport::GameFixture {};

// Every boss of the shipped bank has its portrait and its car as the sprites the generator draws, and
// both load through the path the bank gives, with no error line.
TEST_F(IconGenBossBank, EveryShippedBossHasItsAvatarAndCarLoadable) {
    const auto& bosses = Tarvo::Velorun::BossBank::Instance().Bosses;
    ASSERT_EQ(bosses.size(), 8u);
    const struct {
        std::string Tarvo::Velorun::BossParameters::*field;
        int width;
        int height;
    } kinds[] = {{&Tarvo::Velorun::BossParameters::Avatar, 256, 256}, {&Tarvo::Velorun::BossParameters::CarPreview, 384, 192}};
    for (const auto& boss : bosses) {
        for (const auto& kind : kinds) {
            const std::string& path = boss.*kind.field;
            SCOPED_TRACE(boss.Name + ": " + path);
            const Sprite* drawn = FindSprite(SpriteName(path));
            ASSERT_NE(drawn, nullptr) << "not a sprite of the set";
            EXPECT_EQ(drawn->width, kind.width);
            EXPECT_EQ(drawn->height, kind.height);
            const auto sprite = Engine::Sprite::Load(path);
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(sprite->texture(), nullptr);
            EXPECT_EQ(sprite->texture()->width(), kind.width);
            EXPECT_EQ(sprite->texture()->height(), kind.height);
        }
    }
    EXPECT_TRUE(log->errors.empty()) << testing::PrintToString(log->errors);
}

TEST(IconGenBosses, EachBossHasAnAvatarAndACarInItsOwnColour) {
    const std::vector<Sprite> bosses = BossSprites();
    ASSERT_EQ(bosses.size(), 16u);
    for (size_t i = 0; i < bosses.size(); i += 2) {
        const Sprite& avatar = bosses[i];
        const Sprite& car = bosses[i + 1];
        const std::string boss = avatar.name.substr(0, avatar.name.size() - std::string("_Avatar").size());
        SCOPED_TRACE(boss);
        EXPECT_EQ(avatar.name, boss + "_Avatar");
        EXPECT_EQ(car.name, boss + "_Car");
        const Image badge = Draw(avatar);
        const Image side = Draw(car);
        // A round badge and a car on nothing: the corners are clear, the middle is not.
        for (const Image* image : {&badge, &side}) {
            const int w = image->width - 1;
            const int h = image->height - 1;
            for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) EXPECT_EQ(image->Pixel(x, y)[3], 0) << x << ", " << y;
            EXPECT_EQ(image->Pixel(w / 2, h / 2 + 10)[3], 255);
        }
        // The badge's disc and the car's body are painted in the same colour.
        EXPECT_EQ(MostCommonColour(badge), MostCommonColour(side));
    }
}

// The eight badges must tell apart when shown small: no two share a mean colour.
TEST(IconGenBosses, AvatarsDifferPairwiseInMeanColour) {
    std::vector<std::pair<std::string, Rgb>> means;
    for (const Sprite& sprite : BossSprites())
        if (sprite.width == sprite.height) means.emplace_back(sprite.name, MeanColour(Draw(sprite)));
    ASSERT_EQ(means.size(), 8u);
    constexpr double MinimumDistance = 40.0; // in 0-255 RGB
    for (size_t a = 0; a < means.size(); ++a)
        for (size_t b = a + 1; b < means.size(); ++b) {
            double squared = 0.0;
            for (int c = 0; c < 3; ++c) squared += std::pow(means[a].second[c] - means[b].second[c], 2.0);
            EXPECT_GE(std::sqrt(squared), MinimumDistance) << means[a].first << " and " << means[b].first << " " << std::sqrt(squared);
        }
}

} // namespace
