/*
 * Draws the upgrade screen offscreen at three screen sizes and checks the picture and the layout.
 * In each value bar the stretch between the present value and the next one has to show the
 * highlight colour, and the named buttons have to keep clear of the safe area's edge and of one
 * another. Boxes come from world corners and serve directly as pixel coordinates in the image, so
 * it is drawn at the very size the screen was set to. Each size builds its own canvas and destroys
 * it at the end of its pass.
 */
#include "content/ui/GameCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/screens/UpgradeScreenUI.h"
#include "src/ui/UIController.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "src/widgets/RectProgressBar.h"
#include "tests/content/ui/GameCanvasDrawing.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {
namespace {

// The upgrade screen as the game canvas frames it, drawn offscreen on phones and a tablet.
class UpgradeScreenUIGlTest : public GameCanvasGlFixture {
protected:
    struct Box {
        float minX, minY, maxX, maxY;
    };
    // Corners 0 and 2 are taken as lower left and upper right, which holds for a rect that is
    // neither rotated nor mirrored.
    static Box ScreenBox(const Engine::RectTransform* rect) {
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // Alpha is left out. A red of 0.463 accepts roughly 0.383 to 0.543, room enough for blending
    // and rounding in the drawn image.
    static bool Near(Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
    }
    // Pixels of that colour along the bar's middle row between two screen x positions.
    static int ColouredPixels(const Engine::Texture2D& image, float fromX, float toX, float y, Engine::Color colour) {
        int count = 0;
        // From 10.3 to 14.7 this visits 11, 12 and 13: the partly covered pixels at both ends
        // don't count.
        for (int x = static_cast<int>(std::ceil(fromX)); x < static_cast<int>(toX); ++x)
            if (Near(image.GetPixel(x, static_cast<int>(y)), colour)) ++count;
        return count;
    }
};

TEST_F(UpgradeScreenUIGlTest, TheValueBarsShowTheNextValueBeyondTheirFillAndTheButtonsStayInsideTheSafeArea) {
    const Engine::Color highlight{0.463f, 0.902f, 0.561f, 1.0f};
    struct ScreenSize {
        int width, height;
    };
    for (const ScreenSize size : {ScreenSize{1080, 1920}, ScreenSize{1080, 2340}, ScreenSize{1440, 1920}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Engine::Screen::SetSize(size.width, size.height);
        Engine::GameObject* canvas = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(GameCanvas::Path));
        auto* controller = canvas->GetComponent<UI::UIController>();
        int carId = 0;
        PlayerProfile::Current()->CarDatas().Receive(1);
        ASSERT_TRUE(UpgradeCarHelper::AnyUpgradableCar(carId));
        auto parameters = std::make_shared<UI::UpgradeScreenUI::Parameters>();
        // One carId serves both the window's parameters and the spec values read below, so bars
        // and expectations speak of the same car.
        parameters->carId = carId;
        controller->ChangeScreenUITo<UI::UpgradeScreenUI>(parameters, false);
        // Shown, and the bars moved to their values.
        RunFrames(static_cast<int>((UI::UIWindowDefaultAnimation::ShowingDuration + 1.2f) / frameDelta));
        auto* window = controller->GetWindow<UI::UpgradeScreenUI>();
        ASSERT_TRUE(window->IsShowed());
        const auto drawn = DrawCanvasesOffscreen(size.width, size.height);
        ASSERT_NE(drawn, nullptr);

        for (const auto& pair : window->specPanelPairs) {
            SCOPED_TRACE(ToString(pair.Spec));
            // A spec with no higher next value would have no highlighted stretch to measure.
            ASSERT_LT(UpgradeCarHelper::GetSpecValueCurrent(carId, pair.Spec), UpgradeCarHelper::GetSpecValueNext(carId, pair.Spec));
            const Box fill = ScreenBox(pair.ValueBar->fill.Get());
            const Box next = ScreenBox(pair.ValueBar->fillHighlight.Get());
            ASSERT_GT(next.maxX, fill.maxX + 4.0f) << "the next value reaches no further than the value";
            const float y = (fill.minY + fill.maxY) / 2.0f;
            // A gap of 24 pixels searches about 22 of them and asks for more than (24 - 4) * 0.5 =
            // 10 in the highlight colour.
            const float gap = next.maxX - fill.maxX;
            // The two rounded ends soften a couple of pixels each.
            EXPECT_GT(ColouredPixels(*drawn, fill.maxX + 1.0f, next.maxX - 1.0f, y, highlight), static_cast<int>((gap - 4.0f) * 0.5f));
            // Under the fill the value's own colour covers it.
            EXPECT_LT(ColouredPixels(*drawn, fill.minX + 2.0f, fill.maxX - 2.0f, y, highlight), 2);
        }

        const Engine::Rect safe = Engine::Screen::safeArea();
        // The smaller ratio wins: 1440x1920 gives min(1.33, 1) and 1080x2340 gives min(1, 1.22),
        // so the margin comes to 32 pixels at all three sizes.
        const float scale = std::min(static_cast<float>(size.width) / 1080.0f, static_cast<float>(size.height) / 1920.0f);
        const float margin = 32.0f * scale;
        std::vector<Box> buttons;
        for (const char* name : {"CloseButton", "RewardedButton", "UpgradeHandling", "UpgradeTopSpeed", "UpgradeAcceleration"}) {
            SCOPED_TRACE(name);
            auto* rect = dynamic_cast<Engine::RectTransform*>(FindNamed(window->transform(), name));
            ASSERT_NE(rect, nullptr);
            const Box box = ScreenBox(rect);
            EXPECT_GE(box.minX, safe.x + margin);
            EXPECT_GE(box.minY, safe.y + margin);
            EXPECT_LE(box.maxX, safe.x + safe.width - margin);
            EXPECT_LE(box.maxY, safe.y + safe.height - margin);
            // Compared with the buttons already passed, so each pair is tested once; boxes that
            // merely touch don't count as overlapping.
            for (const Box& other : buttons)
                EXPECT_TRUE(box.maxX <= other.minX || other.maxX <= box.minX || box.maxY <= other.minY || other.maxY <= box.minY)
                    << "overlaps another button";
            buttons.push_back(box);
        }
        // The offscreen drawing isn't told which canvas to draw, so one left over could show up in
        // the next size's image.
        Engine::World::DestroyImmediate(canvas);
    }
}

} // namespace
} // namespace Tarvo::Velorun::Content
