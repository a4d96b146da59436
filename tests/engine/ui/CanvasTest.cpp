/*
 * Checks how a canvas converts screen pixels into its own units, how a panel is fitted to the safe
 * area and how nested canvas groups combine. Most rules are run as tables of inputs with their
 * expected numbers. The screen size is global state, so the tests that change it set the size
 * first and then force a canvas update before they read factors, rects or corners. The safe area
 * is checked twice: its anchor arithmetic alone through a static call, then the component on a
 * live panel.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeAreaFitter.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

namespace {

using Engine::CanvasGroup;
using Engine::CanvasScaler;
using Engine::Vector2;

class CanvasTest : public UiTest::UiFixture {};

// The expected factor is (width / 1080)^(1 - match) * (height / 1920)^match, so match 0 follows
// the width and match 1 the height. For 1080 x 2340 at 0.5 that is sqrt(1 * 1.21875) = 1.10397; an
// arithmetic mean would give 1.109375 and fail. The scaler is given no reference size here, so the
// numbers rest on its default.
TEST_F(CanvasTest, ScalerBlendsWidthAndHeightGeometrically) {
    struct Case {
        int width, height;
        float match, factor;
    };
    const std::vector<Case> cases = {
        // 9:16, the reference aspect: the match does not matter.
        {1080, 1920, 0.0f, 1.0f}, {1080, 1920, 0.5f, 1.0f}, {1080, 1920, 1.0f, 1.0f},
        {720, 1280, 0.0f, 2.0f / 3.0f}, {720, 1280, 1.0f, 2.0f / 3.0f},
        // 9:19.5: width ratio 1, height ratio 1.21875.
        {1080, 2340, 0.0f, 1.0f}, {1080, 2340, 0.5f, 1.103970f}, {1080, 2340, 1.0f, 1.21875f},
        // 3:4: width ratio 1.42222, height ratio 1.06667.
        {1536, 2048, 0.0f, 1.422222f}, {1536, 2048, 0.5f, 1.231681f}, {1536, 2048, 1.0f, 1.066667f},
    };
    Engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        scaler->SetMatchWidthOrHeight(c.match);
        // The new size and match are both set before this update, and the factor and rect are read
        // only after it.
        Engine::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        const Engine::Rect r = canvas->rectTransform()->rect();
        // The rect is in canvas units, not pixels: 1536 pixels at a factor of 1.422222 make 1080
        // units.
        EXPECT_NEAR(r.width, c.width / c.factor, 0.05f);
        EXPECT_NEAR(r.height, c.height / c.factor, 0.05f);
        // World space is screen pixels: the canvas covers the screen exactly.
        Engine::Vector3 corners[4];
        canvas->rectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0.0f, 0.05f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.05f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.05f);
    }
}

// The lower anchor is the area's origin over the screen size, the upper one its far edge over the
// same size. An area at y 102 with height 2202 ends at 2304, which gives 2304 / 2436. With a
// zero-sized screen there is nothing to divide by, so the anchors must come out as 0 and 1.
TEST_F(CanvasTest, SafeAreaAnchorsAreTheSafeAreaOverTheScreen) {
    struct Case {
        Engine::Rect area;
        Vector2 screen, min, max;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1080, 1920}, {1080, 1920}, {0, 0}, {1, 1}},
        {{0, 102, 1125, 2202}, {1125, 2436}, {0, 102.0f / 2436}, {1, 2304.0f / 2436}},
        {{132, 63, 2172, 1062}, {2436, 1125}, {132.0f / 2436, 63.0f / 1125}, {2304.0f / 2436, 1}},
        {{0, 0, 10, 10}, {0, 0}, {0, 0}, {1, 1}},  // no screen yet: the whole parent
    };
    for (const Case& c : cases) {
        const auto anchors = Engine::SafeAreaFitter::AnchorsFor(c.area, c.screen);
        EXPECT_NEAR(anchors.min.x, c.min.x, 1e-5f);
        EXPECT_NEAR(anchors.min.y, c.min.y, 1e-5f);
        EXPECT_NEAR(anchors.max.x, c.max.x, 1e-5f);
        EXPECT_NEAR(anchors.max.y, c.max.y, 1e-5f);
    }
}

TEST_F(CanvasTest, SafeAreaFitterCoversTheWindowAndFollowsItsSize) {
    Engine::Canvas* canvas = MakeCanvas();
    canvas->gameObject()->AddComponent<CanvasScaler>();
    // The panel starts with anchors inside the canvas and a size of its own, so the corners match
    // only if the fitter replaces the anchors and also drops the extra 5 units.
    Engine::RectTransform* panel = MakeRect(canvas->rectTransform(), {0.2f, 0.2f}, {0.4f, 0.4f}, {0.5f, 0.5f}, {5, 5});
    panel->gameObject()->AddComponent<Engine::SafeAreaFitter>();
    // The size changes after the fitter is attached, so the panel has to follow it in the next
    // update.
    Engine::Screen::SetSize(1170, 2532);
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Vector3 corners[4];
    panel->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0.0f, 0.05f);
    EXPECT_NEAR(corners[0].y, 0.0f, 0.05f);
    EXPECT_NEAR(corners[2].x, 1170.0f, 0.05f);
    EXPECT_NEAR(corners[2].y, 2532.0f, 0.05f);
}

// Alphas multiply, so two groups at 0.5 give 0.25, while a flag stays true only if it is true in
// both groups that count.
TEST_F(CanvasTest, GroupsMultiplyAlphaAndCombineFlagsUnlessIgnoringParents) {
    struct Group {
        float alpha;
        bool interactable, blocks, ignoreParents, enabled;
    };
    struct Case {
        Group outer, inner;
        float alpha;
        bool interactable, blocks;
    };
    const std::vector<Case> cases = {
        {{1, true, true, false, true}, {1, true, true, false, true}, 1.0f, true, true},
        {{0.5f, true, true, false, true}, {0.5f, true, true, false, true}, 0.25f, true, true},
        {{1, false, true, false, true}, {1, true, true, false, true}, 1.0f, false, true},
        {{1, true, false, false, true}, {1, true, true, false, true}, 1.0f, true, false},
        {{1, true, true, false, true}, {1, false, false, false, true}, 1.0f, false, false},
        // A group ignoring its parents starts afresh.
        {{0.5f, false, false, false, true}, {0.8f, true, true, true, true}, 0.8f, true, true},
        {{0.5f, false, false, false, true}, {0.8f, true, false, true, true}, 0.8f, true, false},
        // A disabled group counts for nothing.
        {{0.5f, false, false, false, false}, {0.5f, true, true, false, true}, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        Engine::RectTransform* outer = MakeRect("outer");
        // The middle and the leaf carry no group of their own, so the result for the leaf depends
        // on the search passing over such objects on its way up.
        Engine::RectTransform* middle = MakeRect("middle", outer);
        Engine::RectTransform* inner = MakeRect("inner", middle);
        Engine::RectTransform* leaf = MakeRect("leaf", inner);
        for (auto [rt, g] : {std::pair{outer, c.outer}, std::pair{inner, c.inner}}) {
            auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
            group->SetAlpha(g.alpha);
            group->SetInteractable(g.interactable);
            group->SetBlocksRaycasts(g.blocks);
            group->SetIgnoreParentGroups(g.ignoreParents);
            group->SetEnabled(g.enabled);
        }
        const CanvasGroup::State state = CanvasGroup::Combined(leaf);
        EXPECT_NEAR(state.alpha, c.alpha, 1e-6f);
        EXPECT_EQ(state.interactable, c.interactable);
        EXPECT_EQ(state.blocksRaycasts, c.blocks);
    }
}

} // namespace
