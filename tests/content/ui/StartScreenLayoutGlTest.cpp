#include "content/ui/GameCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "src/progression/PlayerProfile.h"
#include "src/screens/StartScreenUI.h"
#include "src/ui/UIController.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/content/ui/GameCanvasDrawing.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/GameFixture.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <memory>
#include <string>

namespace Tarvo::Velorun::Content {
namespace {

// The start screen as the game canvas frames it, drawn offscreen at a phone's full size.
class StartScreenLayoutGlTest : public GameCanvasGlFixture {
protected:
    struct Box {
        float minX, minY, maxX, maxY;
    };
    // The named object's rect on the screen, in pixels from the lower left.
    static Box ScreenBox(Engine::Transform* under, const std::string& name) {
        Engine::Transform* found = Find(under, name);
        EXPECT_NE(found, nullptr) << name;
        Engine::Vector3 corners[4];
        dynamic_cast<Engine::RectTransform*>(found)->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    static Engine::Transform* Find(Engine::Transform* under, const std::string& name) { return FindNamed(under, name); }
    // Pixels of the box lighter than the dark clear colour: what the layout drew there.
    static int Drawn(const Engine::Texture2D& image, const Box& box) {
        int count = 0;
        for (int y = static_cast<int>(box.minY); y < static_cast<int>(box.maxY); ++y)
            for (int x = static_cast<int>(box.minX); x < static_cast<int>(box.maxX); ++x) {
                const Engine::Color c = image.GetPixel(x, y);
                if (c.r + c.g + c.b > 0.9f) ++count;
            }
        return count;
    }
};

TEST_F(StartScreenLayoutGlTest, TheTapHintAndTheThreeButtonsAreDrawnInsideTheSafeAreaWhereTheLayoutPutsThem) {
    struct ScreenSize {
        int width, height;
    };
    for (const ScreenSize size : {ScreenSize{1080, 1920}, ScreenSize{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Engine::Screen::SetSize(size.width, size.height);
        Engine::GameObject* canvas = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(GameCanvas::Path));
        auto* controller = canvas->GetComponent<UI::UIController>();
        controller->ChangeScreenUITo<UI::StartScreenUI>(nullptr, false);
        RunFrames(static_cast<int>((UI::UIWindowDefaultAnimation::ShowingDuration + 0.1f) / frameDelta));
        auto* window = controller->GetWindow<UI::StartScreenUI>();
        ASSERT_TRUE(window->IsShowed());

        // The shipped boss mode hides the road map button; drawn here as the league mode shows it.
        Find(window->transform(), "RoadmapButtonHolder")->gameObject()->SetActive(true);
        const auto drawn = DrawCanvasesOffscreen(size.width, size.height);
        ASSERT_NE(drawn, nullptr);
        const Engine::Texture2D& image = *drawn;

        // Nothing tappable within 32 canvas units of the safe area's edge (the canvas scales by width).
        const Engine::Rect safe = Engine::Screen::safeArea();
        const float margin = 32.0f * static_cast<float>(size.width) / 1080.0f;
        struct Expected {
            const char* name;
            bool left, right, top, bottom;
            // Share of the box lit: a dimmed round button lights much of its square, the hint's letters less.
            float ink;
        };
        const Expected parts[] = {
            {"ShopButton", true, false, false, true, 0.3f},
            {"RoadmapButton", false, true, false, true, 0.3f},
            {"SettingsButton", false, true, true, false, 0.3f},
            {"TapToRace", false, false, false, false, 0.04f},
        };
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        for (const Expected& part : parts) {
            SCOPED_TRACE(part.name);
            const Box box = ScreenBox(window->transform(), part.name);
            EXPECT_GE(box.minX, safe.x + margin);
            EXPECT_GE(box.minY, safe.y + margin);
            EXPECT_LE(box.maxX, safe.x + safe.width - margin);
            EXPECT_LE(box.maxY, safe.y + safe.height - margin);
            const float cx = (box.minX + box.maxX) / 2.0f, cy = (box.minY + box.maxY) / 2.0f;
            if (part.left) {
                EXPECT_LT(cx, w / 4.0f);
            }
            if (part.right) {
                EXPECT_GT(cx, 3.0f * w / 4.0f);
            }
            if (part.top) {
                EXPECT_GT(cy, 0.85f * h);
            }
            if (part.bottom) {
                EXPECT_LT(cy, 0.15f * h);
            }
            const float area = (box.maxX - box.minX) * (box.maxY - box.minY);
            EXPECT_GT(Drawn(image, box), static_cast<int>(area * part.ink));
        }
        // The hint stands just above the lower third, in the middle.
        const Box hint = ScreenBox(window->transform(), "TapToRace");
        EXPECT_NEAR((hint.minX + hint.maxX) / 2.0f, w / 2.0f, 1.0f);
        EXPECT_GT(hint.minY, h / 3.0f);
        EXPECT_LT(hint.maxY, h / 2.0f);

        Engine::World::DestroyImmediate(canvas);
    }
}

} // namespace
} // namespace Tarvo::Velorun::Content
