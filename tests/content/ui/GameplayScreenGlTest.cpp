/*
 * Draws the race screen over a plain sky colour and counts, box by box, the pixels that differ
 * from it, so it finds where the HUD paints without knowing what it paints. SetUp checks for a GL
 * context and registers the canvas, ShowRaceHud opens the screen and feeds it values, Draw returns
 * a Frame and Ink counts in it. Draw and Ink must agree on Sky: one clears with it and the other
 * compares against it.
 */
#include "content/ui/GameCanvas.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/screens/GameplayScreenUI.h"
#include "src/ui/UIController.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/GameFixture.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using Tarvo::Velorun::UI::GameplayScreenUI;

// Screen pixels that differ from the cleared sky, counted in a box (rows from the bottom).
struct Frame {
    int width = 0;
    int height = 0;
    std::unique_ptr<Engine::Texture2D> image;

    int Ink(int minX, int minY, int maxX, int maxY) const {
        const auto& pixels = image->GetPixels32();
        int found = 0;
        for (int y = minY; y < maxY; ++y)
            for (int x = minX; x < maxX; ++x) {
                // Four bytes a pixel, row after row from the bottom. The box is not clamped, so
                // callers must keep it inside the image; maxX and maxY themselves are left out.
                const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                // A summed difference of 12 still counts as sky, which absorbs rounding: (81, 132,
                // 208) is off by 4 three times and is skipped, (82, 132, 208) makes 13 and counts.
                if (std::abs(p[0] - Sky[0]) + std::abs(p[1] - Sky[1]) + std::abs(p[2] - Sky[2]) > 12) ++found;
            }
        return found;
    }
    static constexpr int Sky[3] = {77, 128, 204};
};

class GameplayScreenGlTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A failed ASSERT here keeps the test body from running, though TearDown still runs.
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa)";
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
        Tarvo::Velorun::Content::GameCanvas::RegisterAll();
    }
    void TearDown() override {
        Engine::RenderTexture::SetActive(nullptr);
        Engine::Screen::SetSize(1080, 1920);
        GameFixture::TearDown();
    }

    // The game canvas with the gameplay screen shown and settled, a place, a progress and a speed on it.
    void ShowRaceHud() {
        ASSERT_NE(Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(Tarvo::Velorun::Content::GameCanvas::Path)), nullptr);
        Tarvo::The::UIController()->ChangeScreenUITo<GameplayScreenUI>(std::make_shared<GameplayScreenUI::Parameters>(6), false);
        RunFrames(static_cast<int>((Tarvo::Velorun::UI::UIWindowDefaultAnimation::ShowingDuration + 0.1f) / frameDelta));
        auto& events = Tarvo::The::EventManager();
        // The values arrive as events once the window is open, and 300 frames pass before the
        // picture is taken.
        events.PlayerCarPlaceInRaceChanged.Invoke(2);
        events.LevelProgressChanged.Invoke(0.6f);
        events.PlayerCarSpeedChanged.Invoke(143.0f);
        RunFrames(300);
    }

    static Frame Draw(int width, int height) {
        Frame frame{width, height, nullptr};
        Engine::RenderTexture target(width, height);
        // EXPECT, since ASSERT needs a function that returns nothing.
        EXPECT_TRUE(target.Create());
        Engine::CanvasRenderer renderer;
        Engine::Canvas::ForceUpdateCanvases();
        Engine::RenderTexture::SetActive(&target);
        Engine::RenderTexture::BindActive();
        glViewport(0, 0, width, height);
        glClearColor(Frame::Sky[0] / 255.0f, Frame::Sky[1] / 255.0f, Frame::Sky[2] / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.DrawOverlay(width, height);
        frame.image = std::make_unique<Engine::Texture2D>(1, 1);
        frame.image->ReadPixels(0, 0, width, height);
        // The target dies with this function, so it must not stay active, and the pixels have to
        // be read before this.
        Engine::RenderTexture::SetActive(nullptr);
        return frame;
    }
};

// The HUD keeps to the edges: the bar at the top middle, the place at the top left, the speed at the
// bottom right, and not one pixel in the middle third of the screen, on tall, reference and squat screens.
TEST_F(GameplayScreenGlTest, TheHudDrawsAtTheEdgesAndLeavesTheMiddleThirdClear) {
    const struct {
        int width;
        int height;
    } screens[] = {{1080, 1920}, {1080, 2340}, {1440, 1920}};
    // The canvas is made once, at the first size. The other two sizes change the screen under a
    // live HUD, so they also test that it lays itself out again.
    bool shown = false;
    for (const auto& screen : screens) {
        Engine::Screen::SetSize(screen.width, screen.height);
        if (!shown) {
            ShowRaceHud();
            shown = true;
        }
        RunFrames(2);
        const Frame frame = Draw(screen.width, screen.height);
        const int w = screen.width;
        const int h = screen.height;
        const int top = h - h / 6;
        // At 1080x1920 this covers rows 640 to 1279 over the full width.
        EXPECT_EQ(frame.Ink(0, h / 3, w, h - h / 3), 0) << w << "x" << h << ": the middle third";
        EXPECT_GT(frame.Ink(w / 3, top, w - w / 3, h), 4000) << w << "x" << h << ": the bar and level at the top middle";
        EXPECT_GT(frame.Ink(0, top, w / 4, h), 2000) << w << "x" << h << ": the place at the top left";
        EXPECT_GT(frame.Ink(w - w / 3, 0, w, h / 6), 20000) << w << "x" << h << ": the speed at the bottom right";
        EXPECT_EQ(frame.Ink(0, 0, w / 3, h / 6), 0) << w << "x" << h << ": nothing at the bottom left";
    }
}

} // namespace
