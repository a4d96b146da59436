/*
 * Checks the level-completed window in two passes: first the rectangles the layout gives the
 * button and the reward label, then the colours of the pixels inside those rectangles. The screen
 * has the size the layout is measured in, so the constants of ResultScreenKit compare with screen
 * pixels one to one. Named finds a node, Box turns it into a pixel rectangle, Draw renders into
 * the fixture's target and Count tallies the pixels of a box that pass a colour test.
 */
#include "content/ui/GameCanvas.h"
#include "content/ui/ResultScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "src/progression/PlayerProfile.h"
#include "src/screens/LevelCompletedUI.h"
#include "src/ui/UIController.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/GameFixture.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

using Tarvo::Velorun::UI::LevelCompletedUI;

constexpr int Width = 1080;
constexpr int Height = 1920;

// The level-completed window drawn by the game's canvas on a reference phone screen.
class LevelCompletedUIGlTest : public TestSupport::GameFixture {
protected:
    // The GL check comes first because the target and the renderer need a context, and the canvas
    // last because its prefab must be registered before it is loaded.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa)";
        Engine::Screen::SetSize(Width, Height);
        target = std::make_unique<Engine::RenderTexture>(Width, Height);
        ASSERT_TRUE(target->Create());
        canvasRenderer = std::make_unique<Engine::CanvasRenderer>();
        Tarvo::Velorun::PlayerProfile::CreateNew();
        Tarvo::Velorun::Content::GameCanvas::RegisterAll();
        canvas = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(Tarvo::Velorun::Content::GameCanvas::Path));
    }
    void TearDown() override {
        // The GL objects go before the base teardown, and the target is deactivated before it is
        // freed so that no active pointer to it remains.
        canvasRenderer.reset();
        Engine::RenderTexture::SetActive(nullptr);
        target.reset();
        GameFixture::TearDown();
    }
    std::unique_ptr<Engine::Texture2D> Draw() {
        Engine::Canvas::ForceUpdateCanvases();
        Engine::RenderTexture::SetActive(target.get());
        Engine::RenderTexture::BindActive();
        glViewport(0, 0, Width, Height);
        glClearColor(0.2f, 0.5f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        canvasRenderer->DrawOverlay(Width, Height);
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        image->ReadPixels(0, 0, Width, Height);
        Engine::RenderTexture::SetActive(nullptr);
        return image;
    }
    // Searches depth first: a child, then everything below it, then its next sibling, so the first
    // match in that order wins when names repeat. The canvas itself is not tested. An unknown name
    // gives null, and the cast is unchecked, so the name must belong to a node with a
    // RectTransform.
    Engine::RectTransform* Named(const std::string& name) const {
        std::function<Engine::Transform*(Engine::Transform*)> find = [&](Engine::Transform* parent) -> Engine::Transform* {
            for (int i = 0; i < parent->childCount(); ++i) {
                Engine::Transform* child = parent->GetChild(i);
                if (child->gameObject()->name() == name) return child;
                if (Engine::Transform* deeper = find(child)) return deeper;
            }
            return nullptr;
        };
        return static_cast<Engine::RectTransform*>(find(canvas->transform()));
    }
    // Screen pixels of a rect: left, bottom, right, top.
    static Engine::Vector4 Box(const Engine::RectTransform* rect) {
        Engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    // Leaves out a two-pixel rim, where edges can blend with what lies behind. A box 12 pixels
    // high is thus counted over 8 rows, and one of 4 or less yields 0.
    static int Count(const Engine::Texture2D& image, Engine::Vector4 box, const std::function<bool(Engine::Color)>& test) {
        int found = 0;
        for (int y = static_cast<int>(box.y) + 2; y < static_cast<int>(box.w) - 2; ++y)
            for (int x = static_cast<int>(box.x) + 2; x < static_cast<int>(box.z) - 2; ++x) found += test(image.GetPixel(x, y));
        return found;
    }
    // The tolerance of 0.06 is about 15 steps of a channel that runs to 255.
    static bool Near(Engine::Color c, float r, float g, float b) {
        return std::abs(c.r - r) < 0.06f && std::abs(c.g - g) < 0.06f && std::abs(c.b - b) < 0.06f;
    }

    std::unique_ptr<Engine::RenderTexture> target;
    std::unique_ptr<Engine::CanvasRenderer> canvasRenderer;
    Engine::GameObject* canvas = nullptr;
};

TEST_F(LevelCompletedUIGlTest, TheNextButtonAndTheRewardDrawWhereTheLayoutPutsThemInTheirColours) {
    auto p = std::make_shared<LevelCompletedUI::Parameters>();
    p->placeInRace = 1;
    p->totalCurrencyWithReward = 1250;
    p->currencyReward = 250;
    canvas->GetComponent<Tarvo::Velorun::UI::UIController>()->ChangeScreenUITo<LevelCompletedUI>(p, false);
    RunFrames(50);
    namespace Kit = Tarvo::Velorun::Content::ResultScreenKit;

    // The button: bottom centre of the panel, in the lower third of the screen.
    const Engine::Vector4 button = Box(Named("NextButton"));
    // The button is placed from the bottom of the panel and the panel from the bottom of the
    // screen, so the two offsets add up.
    const float buttonBottom = Kit::PanelBottom + Kit::MainButtonBottom;
    EXPECT_NEAR(button.x, (Width - Kit::MainButtonSize.x) / 2, 0.5f);
    EXPECT_NEAR(button.z, (Width + Kit::MainButtonSize.x) / 2, 0.5f);
    EXPECT_NEAR(button.y, buttonBottom, 0.5f);
    EXPECT_NEAR(button.w, buttonBottom + Kit::MainButtonSize.y, 0.5f);
    EXPECT_LT(button.w, Height / 3.0f);

    // The reward label: inside the panel, above the button.
    const Engine::Vector4 reward = Box(Named("RewardLabel"));
    const float panelTop = Kit::PanelBottom + Kit::PanelSize.y;
    EXPECT_NEAR(reward.w, panelTop - 424.0f, 0.5f);
    EXPECT_NEAR(reward.y, panelTop - 524.0f, 0.5f);
    // A centred 760-wide column starts at 160, and 140 more gives a left edge of 300.
    EXPECT_NEAR(reward.x, (Width - 760.0f) / 2 + 140.0f, 0.5f);
    EXPECT_GT(reward.y, button.w);

    const auto frame = Draw();
    // The 4 taken off each side length matches the rim that Count skips.
    const int buttonArea = static_cast<int>((button.z - button.x - 4) * (button.w - button.y - 4));
    // Mostly the primary yellow-orange face (#FFC21A), with its darker lip (#D98E00) along the bottom.
    EXPECT_GT(Count(*frame, button, [](Engine::Color c) { return Near(c, 1.0f, 0.761f, 0.102f); }), buttonArea / 2);
    EXPECT_GT(Count(*frame, {button.x, button.y, button.z, button.y + 12}, [](Engine::Color c) { return Near(c, 0.851f, 0.557f, 0.0f); }),
              500);
    // The reward reads in dark navy on the light panel (#F7F8FC).
    const int labelArea = static_cast<int>((reward.z - reward.x - 4) * (reward.w - reward.y - 4));
    const int panelPixels = Count(*frame, reward, [](Engine::Color c) { return Near(c, 0.969f, 0.973f, 0.988f); });
    // Blended pixels at the letter edges may pass neither test, so the two counts need not add up
    // to the label's area.
    const int inkPixels = Count(*frame, reward, [](Engine::Color c) { return c.r < 0.4f && c.g < 0.4f && c.b < 0.5f; });
    EXPECT_GT(panelPixels, labelArea / 2);
    EXPECT_GT(inkPixels, 400);
}

} // namespace
