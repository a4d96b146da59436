#include "tools/caricons/CarIconFiles.h"
#include "tools/caricons/CarIconRenderer.h"
#include "tools/icongen/SpriteFiles.h"

#include "content/cars/CarBodies.h"
#include "src/progression/CarBank.h"
#include "src/progression/CarTier.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/GameFixture.h"

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using Tarvo::Velorun::CarBank;
using Tarvo::Velorun::CarTier;
using Tarvo::Velorun::CarIcons::CarIconRenderer;
using Tarvo::Velorun::CarIcons::Image;
using Tarvo::Velorun::CarIcons::IconName;
using Tarvo::Velorun::CarIcons::IconTiers;
namespace IconGen = Tarvo::Velorun::IconGen;

const std::filesystem::path kResources = VELORUN_SOURCE_RESOURCES;

// A committed icon as an image, top row first; empty when it does not load.
Image Committed(const CarTier& tier) {
    const auto texture = Engine::Texture2D::LoadFromFile((kResources / (tier.icon + ".png")).string());
    if (!texture) return {};
    Image image{texture->width(), texture->height(), std::vector<uint8_t>(texture->GetPixels32().size())};
    // Textures keep the bottom row first.
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&texture->GetPixels32()[(image.height - 1 - y) * rowBytes], rowBytes, &image.rgba[y * rowBytes]);
    return image;
}

const CarTier& Tier(const char* carAssetName) {
    for (const CarTier* tier : IconTiers())
        if (tier->carAssetName == carAssetName) return *tier;
    throw std::runtime_error(std::string("no tier ") + carAssetName);
}

class CarIcons : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa) or a display";
        Tarvo::Velorun::Content::CarBodies::RegisterAll();
        renderer = std::make_unique<CarIconRenderer>(*loop);
        ASSERT_TRUE(renderer->Ready());
    }
    void TearDown() override {
        renderer.reset();
        GameFixture::TearDown();
    }

    std::unique_ptr<CarIconRenderer> renderer;
};

// A stage left behind by one icon would show in the next: drawing another car in between must not change
// a car's bytes.
TEST_F(CarIcons, ACarDrawnAgainAfterAnotherGivesTheSameBytes) {
    const std::string first = IconGen::EncodePng(renderer->Render(Tier("Pebble_T1")));
    const std::string other = IconGen::EncodePng(renderer->Render(Tier("Nova_T4")));
    const std::string again = IconGen::EncodePng(renderer->Render(Tier("Pebble_T1")));
    EXPECT_NE(first, other);
    EXPECT_EQ(first, again);
}

// A tier whose body is not among the registered ones must not pass for an icon of nothing.
TEST_F(CarIcons, ATierWithoutABodyGivesNoImageAndAnErrorLine) {
    CarTier missing = Tier("Pebble_T1");
    missing.carAssetName = "Missing_T9";
    EXPECT_EQ(renderer->Render(missing).width, 0);
    EXPECT_FALSE(log->errors.empty());
}

// The shipped icons are what the tool draws today (run `caricons` after changing a body or the view).
// A GL driver may round an edge pixel differently, so a few steps of difference are let pass; a changed
// body or view moves far more pixels than that.
TEST_F(CarIcons, TheCommittedIconIsWhatTheToolDraws) {
    for (const char* name : {"Pebble_T1", "Tempest_T3"}) {
        const Image drawn = renderer->Render(Tier(name));
        const Image committed = Committed(Tier(name));
        ASSERT_EQ(committed.width, drawn.width) << name << ": missing or resized; run caricons";
        ASSERT_EQ(committed.height, drawn.height) << name;
        int differing = 0;
        for (size_t i = 0; i < drawn.rgba.size(); i += 4) {
            bool differs = false;
            for (size_t c = 0; c < 4; ++c) differs = differs || std::abs(drawn.rgba[i + c] - committed.rgba[i + c]) > 4;
            differing += differs ? 1 : 0;
        }
        EXPECT_LE(differing, drawn.width * drawn.height / 500) << name << ": pixels differ from what caricons draws; run caricons";
    }
}

// The image colour multiplies the icon, so the paint must be a light grey: a body colour showing through
// would tint every car towards it.
TEST_F(CarIcons, ThePaintIsALightNeutralGrey) {
    const Image icon = renderer->Render(Tier("Pebble_T1"));
    std::map<std::tuple<int, int, int>, int> counts;
    for (size_t i = 0; i < icon.rgba.size(); i += 4)
        if (icon.rgba[i + 3] == 255) ++counts[{icon.rgba[i], icon.rgba[i + 1], icon.rgba[i + 2]}];
    ASSERT_FALSE(counts.empty());
    const auto common = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = common->first;
    EXPECT_GT(std::min({r, g, b}), 150) << r << " " << g << " " << b;
    EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 8) << r << " " << g << " " << b;
}

// Every tier of the bank has its icon: the size the tool draws, a transparent rim (nothing cut off by
// the frame), and the car filling most of the width.
TEST_F(CarIcons, EveryTierHasAWholeCarIconThatFillsTheFrame) {
    for (const CarTier* tier : IconTiers()) {
        const Image icon = Committed(*tier);
        ASSERT_EQ(icon.width, CarIconRenderer::Size) << tier->icon << " is missing or resized; run caricons";
        ASSERT_EQ(icon.height, CarIconRenderer::Size) << tier->icon;
        int minX = icon.width, maxX = -1, rimAlpha = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const uint8_t alpha = icon.Pixel(x, y)[3];
                if (x == 0 || y == 0 || x == icon.width - 1 || y == icon.height - 1) rimAlpha = std::max<int>(rimAlpha, alpha);
                if (alpha < 128) continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        EXPECT_EQ(rimAlpha, 0) << tier->icon;
        EXPECT_GE(maxX - minX, icon.width * 6 / 10) << tier->icon;
    }
}

// A tier renamed or dropped from the bank must not leave its old icon behind.
TEST_F(CarIcons, TheCarsFolderHoldsOnlyTheBanksIcons) {
    std::set<std::string> expected;
    for (const CarTier* tier : IconTiers()) {
        const std::string name = IconName(*tier);
        ASSERT_FALSE(name.empty()) << tier->icon;
        expected.insert(name + ".png");
        expected.insert(name + ".json");
    }
    const std::filesystem::path sprites = kResources / IconGen::SpriteFolder;
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(sprites / "Cars"))
        found.insert(entry.path().lexically_relative(sprites).generic_string());
    EXPECT_EQ(found, expected);
}

} // namespace
