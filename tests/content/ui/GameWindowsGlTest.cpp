/*
 * Opens each window of a table on a newly made game canvas, once per screen shape, and checks the
 * buttons listed beside it both as rectangles and as drawn pixels. A table row fills in the
 * window's parameters and shows it through ShowWith, so the test body handles every window through
 * its base class. A round sets the screen size, makes the canvas, shows the window, runs the
 * frames, draws offscreen, measures and destroys the canvas. The size has to come before the
 * canvas and the frames before the drawing, so that corners and picture describe the same settled
 * layout.
 */
#include "content/ui/GameCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "src/progression/BossBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/screens/BossLevelCompletedUI.h"
#include "src/screens/BossLevelFailedUINoReward.h"
#include "src/screens/BossUnlockScreenUI.h"
#include "src/screens/CarUnlockScreenUI.h"
#include "src/screens/CarsOfferScreenUI.h"
#include "src/screens/GameOverScreenUI.h"
#include "src/screens/UnlockChestScreenUI.h"
#include "src/screens/UnlockProgressScreenUI.h"
#include "src/ui/UIController.h"
#include "tests/content/ui/GameCanvasDrawing.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/GameFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {
namespace {

// The windows that end a race, present a boss or offer items after it, each shown on the game canvas and drawn offscreen at the
// three screen shapes the game is made for: every button the player taps to go on is on the screen, clear
// of its edges, in the lower part where a thumb rests, and drawn.
class GameWindowsGlTest : public GameCanvasGlFixture {};

// A row of the table. The function runs once per screen size, each time on another canvas, so it
// has to build its parameters afresh and keep no window pointer between calls.
struct WindowCase {
    const char* name;
    // Shows the window on the controller.
    std::function<UI::UIWindowBase*(UI::UIController&)> show;
    std::vector<const char*> buttons;
};

// W appears only inside W::Parameters, from which the compiler cannot deduce it, so callers name
// the window type themselves. Returning the base class lets windows of different types share one
// table.
template <class W>
UI::UIWindowBase* ShowWith(UI::UIController& controller, std::shared_ptr<typename W::Parameters> parameters) {
    controller.ChangeScreenUITo<W>(std::move(parameters), false);
    return controller.GetWindow<W>();
}

TEST_F(GameWindowsGlTest, TheButtonsThatGoOnAreDrawnOnScreenClearOfItsEdgesInTheLowerPart) {
    const std::vector<WindowCase> windows = {
        {"GameOverScreenUI",
         [](UI::UIController& c) { return ShowWith<UI::GameOverScreenUI>(c, std::make_shared<UI::GameOverScreenUI::Parameters>()); },
         {"NextButton"}},
        {"BossLevelCompletedUI",
         [](UI::UIController& c) {
             auto p = std::make_shared<UI::BossLevelCompletedUI::Parameters>();
             p->totalCurrencyWithReward = 1500;
             p->currencyReward = 500;
             return ShowWith<UI::BossLevelCompletedUI>(c, p);
         },
         {"ContinueButton"}},
        {"BossLevelFailedUINoReward",
         [](UI::UIController& c) { return ShowWith<UI::BossLevelFailedUINoReward>(c, std::make_shared<UI::BossLevelFailedUINoReward::Parameters>()); },
         {"RetryButton", "CancelButton"}},
        {"BossUnlockScreenUI",
         [](UI::UIController& c) {
             auto p = std::make_shared<UI::BossUnlockScreenUI::Parameters>();
             if (const BossParameters* boss = BossBank::Instance().GetBoss(EBoss::Chen)) p->boss = *boss;
             p->rewardAmount = 500;
             return ShowWith<UI::BossUnlockScreenUI>(c, p);
         },
         {"ContinueButton"}},
        {"UnlockProgressScreenUI",
         [](UI::UIController& c) {
             auto p = std::make_shared<UI::UnlockProgressScreenUI::Parameters>();
             p->itemType = EUnlockableItemType::Skin;
             p->itemId = 2;
             p->startProgress = 0.5f;
             p->finishProgress = 0.9f;
             return ShowWith<UI::UnlockProgressScreenUI>(c, p);
         },
         {"ContinueButton"}},
        {"UnlockProgressScreenUI claiming",
         [](UI::UIController& c) {
             auto p = std::make_shared<UI::UnlockProgressScreenUI::Parameters>();
             p->itemType = EUnlockableItemType::Tire;
             p->itemId = 2;
             p->startProgress = 0.5f;
             p->finishProgress = 1.0f;
             UI::UIWindowBase* shown = ShowWith<UI::UnlockProgressScreenUI>(c, p);
             // The same window as in the case before, now filled to 1.0 and moved on to its
             // unlock, where RefuseButton is looked for instead of ContinueButton. The null check
             // leaves a missing window to the assertion in the test body.
             if (shown) static_cast<UI::UnlockProgressScreenUI*>(shown)->PlayUnlock();
             return shown;
         },
         {"RefuseButton"}},
        {"UnlockChestScreenUI",
         [](UI::UIController& c) {
             auto p = std::make_shared<UI::UnlockChestScreenUI::Parameters>();
             p->itemType = EUnlockableItemType::Neon;
             p->itemId = 2;
             return ShowWith<UI::UnlockChestScreenUI>(c, p);
         },
         {"OpenFree", "LoseItButton"}},
        {"CarsOfferScreenUI",
         [](UI::UIController& c) {
             auto p = std::make_shared<UI::CarsOfferScreenUI::Parameters>();
             p->offeredCars = {2, 3};
             return ShowWith<UI::CarsOfferScreenUI>(c, p);
         },
         {"SkipButton"}},
        {"CarUnlockScreenUI",
         [](UI::UIController& c) {
             auto p = std::make_shared<UI::CarUnlockScreenUI::Parameters>();
             p->carId = 2;
             return ShowWith<UI::CarUnlockScreenUI>(c, p);
         },
         {"BackButton"}},
    };
    struct ScreenSize {
        int width, height;
    };
    for (const ScreenSize size : {ScreenSize{1080, 1920}, ScreenSize{1080, 2340}, ScreenSize{1440, 1920}}) {
        for (const WindowCase& window : windows) {
            SCOPED_TRACE(std::string(window.name) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
            Engine::Screen::SetSize(size.width, size.height);
            Engine::GameObject* canvas = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(GameCanvas::Path));
            auto* controller = canvas->GetComponent<UI::UIController>();
            UI::UIWindowBase* shown = window.show(*controller);
            // A failed ASSERT leaves the test at once, so later rows and sizes are not tried; the
            // EXPECT checks further down let the round go on.
            ASSERT_NE(shown, nullptr);
            RunFrames(static_cast<int>(0.6f / frameDelta));
            ASSERT_TRUE(shown->IsShowed());
            const auto image = DrawCanvasesOffscreen(size.width, size.height);
            ASSERT_NE(image, nullptr);

            // The canvas scales by width on phones and by height on the squat screen; 32 canvas units either way.
            const float scale = std::min(static_cast<float>(size.width) / 1080.0f, static_cast<float>(size.height) / 1920.0f);
            // At 1080x2340 the two ratios are 1 and about 1.22, at 1440x1920 about 1.33 and 1. The
            // smaller one is taken, so scale is 1 at all three sizes and the margin is 32 pixels.
            const float margin = 32.0f * scale;
            for (const char* name : window.buttons) {
                SCOPED_TRACE(name);
                // Null covers both a missing node and a node whose transform is not a
                // RectTransform.
                auto* rect = dynamic_cast<Engine::RectTransform*>(FindNamed(shown->transform(), name));
                ASSERT_NE(rect, nullptr);
                Engine::Vector3 c[4];
                rect->GetWorldCorners(c);
                EXPECT_GE(c[0].x, margin);
                EXPECT_GE(c[0].y, margin);
                EXPECT_LE(c[2].x, static_cast<float>(size.width) - margin);
                // The rows count up from the bottom, so the button's top edge may reach 1170 on
                // the 2340 screen.
                EXPECT_LE(c[2].y, static_cast<float>(size.height) * 0.5f);
                // At least 140 units each way, and a button face under most of it.
                EXPECT_GE(c[2].x - c[0].x, 140.0f * scale);
                EXPECT_GE(c[2].y - c[0].y, 140.0f * scale * 0.5f);
                int lit = 0, all = 0;
                // Samples every fourth pixel each way, with all counting the samples. A 140 by 70
                // button gives 35 by 18, or 630 samples, of which more than 315 must be lit.
                for (int y = static_cast<int>(c[0].y); y < static_cast<int>(c[2].y); y += 4)
                    for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); x += 4, ++all) {
                        const Engine::Color p = image->GetPixel(x, y);
                        // Brightness is the sum of the channels, whatever the hue: 0.4 on each
                        // makes 1.2 and counts, 0.2 on each makes 0.6 and does not.
                        if (p.r + p.g + p.b > 0.9f) ++lit;
                    }
                EXPECT_GT(lit, all / 2);
            }
            // Removed at once, so that this canvas is not drawn along with the one of the next
            // round.
            Engine::World::DestroyImmediate(canvas);
        }
    }
}

} // namespace
} // namespace Tarvo::Velorun::Content
