/*
 * Renders the garage's car preview on a real GL context and judges the result by counting red and
 * blue pixels. The garage is built and opened by the base fixture, DrawPreview renders a frame and
 * reads the preview's render texture back, and the test compares the counts before and after
 * another skin is tapped. The renderer needs the shared GL window, so SetUp checks for that first
 * and TearDown releases the renderer before the base fixture is taken down.
 */
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "src/render_scenes/RenderSceneTexture.h"
#include "src/render_scenes/UIRenderSceneImage.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/src/screens/GarageFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::GarageScreenUI;

// Counts of the picture's pixels by hue: the shipped skins used here paint the car red ("Factory Red") and
// blue ("Ocean").
struct Paint {
    int red = 0;
    int blue = 0;
};

class GarageScreenGlTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa) or a display";
        renderer = std::make_unique<Engine::Renderer>();
        Engine::RenderSettings::Reset();
    }
    void TearDown() override {
        loop.reset();
        // No render texture may stay bound when the renderer goes, so the target is cleared first.
        Engine::RenderTexture::SetActive(nullptr);
        renderer.reset();
        Engine::RenderSettings::Reset();
        GarageFixture::TearDown();
    }

    // The garage's preview image as its scene camera draws it this frame.
    Paint DrawPreview() {
        auto* image = Named(garage, "PreviewImage")->gameObject()->GetComponent<UIRenderSceneImage>();
        EXPECT_TRUE(image->img->enabled()) << "shown once the scene is there";
        // Without a texture the counts stay zero, and the caller's check for more than 2000 pixels
        // fails instead of a null pointer being used.
        Engine::RenderTexture* texture = image->RendTexture.get();
        if (!texture) return {};
        renderer->Render();
        Engine::RenderTexture::SetActive(texture);
        Engine::Texture2D picture(1, 1);
        const int size = RenderSceneTexture::DefaultResolution;
        picture.ReadPixels(0, 0, size, size);
        // The target is set back to the default before anything else draws; left set, later
        // rendering would go into the preview texture.
        Engine::RenderTexture::SetActive(nullptr);
        Paint paint;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Engine::Color c = picture.GetPixel(x, y);
                // A pixel must be bright enough and clearly dominated by one channel. (0.6, 0.2,
                // 0.1) counts as red because 0.6 exceeds 2.5 times 0.2; an even grey counts as
                // neither, and the two ratios exclude each other, so no pixel counts twice.
                if (c.r > 0.3f && c.r > 2.5f * c.g && c.r > 2.5f * c.b) ++paint.red;
                if (c.b > 0.3f && c.b > 1.5f * c.r && c.b > 1.2f * c.g) ++paint.blue;
            }
        return paint;
    }

    std::unique_ptr<Engine::Renderer> renderer;
};

TEST_F(GarageScreenGlTest, ThePreviewShowsTheSelectedCarInItsSkinAndRedrawsWhenTheSkinChanges) {
    WriteParameters({{"CanUnlockInGarage", true}});
    Build();
    Open();
    // Lets the opening scroll time pass, so the selection has settled before the first picture is
    // taken.
    RunSeconds(GarageScreenUI::AutoScrollDuration);
    const Paint red = DrawPreview();
    EXPECT_GT(red.red, 2000) << "the car in its factory red";
    // A tenth leaves room for reflections and background: with 2500 red pixels, fewer than 250 may
    // be blue.
    EXPECT_LT(red.blue, red.red / 10);

    TapOn(garage, "SkinsTab");
    TapOn(garage, "Item2");
    ASSERT_EQ(garage->seletedSkinID(), 2);
    const Paint blue = DrawPreview();
    EXPECT_GT(blue.blue, 2000) << "the same car, now in blue";
    // Measured against the red of the first picture, so this says how much of the old paint is
    // left.
    EXPECT_LT(blue.red, red.red / 10);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
