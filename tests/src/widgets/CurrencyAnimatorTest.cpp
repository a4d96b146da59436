/*
 * Sends bursts of icons from a start mark to a finish mark and checks where they begin and end,
 * how they are pooled, when the callback runs and how the finish mark punches. The fixture wires a
 * flight layer and two marks into a CurrencyAnimator. Icons stay children of the layer after
 * landing, so the child count tells how many were ever made, while enabled images tell how many
 * are in flight.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/CurrencyAnimator.h"
#include "tests/src/widgets/WidgetsFixture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace WidgetsTest {
namespace {

using Engine::Vector2;
using Tarvo::Velorun::UI::CurrencyAnimator;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A full-screen flight layer, a start mark low on the left and a finish mark at the top right.
class CurrencyAnimatorTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        layer = Rect("Flights", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        start = Rect("Reward", {0, 0}, {0, 0}, {100, 80}, {300, 700});
        // Anchored at the top right, so a negative offset moves it into the screen: on 1080 x 1920
        // it sits at (930, 1820) from the bottom left.
        finish = Rect("Counter", {1, 1}, {1, 1}, {200, 100}, {-150, -100});
        animator = Engine::GameObject::Create("Coins")->AddComponent<CurrencyAnimator>();
        animator->targetObject = layer;
        animator->CurrencyStart = start;
        animator->CurrencyFinish = finish;
        animator->CurrencyAnimationDuration = 0.5f;
        animator->CurrencySpawnRadius = 120.0f;
        RunFrames(1);
    }
    Engine::RectTransform* Rect(const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 at) {
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rt->SetParent(canvas->rectTransform(), false);
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    std::vector<Engine::RectTransform*> Icons() const {
        std::vector<Engine::RectTransform*> icons;
        // The cast holds because the animator's icons are the layer's only children in these
        // tests, and they carry RectTransforms.
        for (int i = 0; i < layer->childCount(); ++i) icons.push_back(static_cast<Engine::RectTransform*>(layer->GetChild(i)));
        return icons;
    }
    int ShownIcons() const {
        int shown = 0;
        // Goes by the Image being enabled and not by the object being active, because that is how
        // a landed icon is hidden.
        for (Engine::RectTransform* icon : Icons()) shown += icon->gameObject()->GetComponent<Engine::Image>()->enabled();
        return shown;
    }

    Engine::RectTransform* layer = nullptr;
    Engine::RectTransform* start = nullptr;
    Engine::RectTransform* finish = nullptr;
    CurrencyAnimator* animator = nullptr;
};

TEST_F(CurrencyAnimatorTest, PlayingNothingMakesNoIconAndNeverCallsBack) {
    int delivered = 0;
    animator->PlayCurrency(0, [&] { ++delivered; });
    animator->PlayCurrency(-3, [&] { ++delivered; });
    // Far longer than the 0.5 s animation, so a late callback would be caught as well.
    RunSeconds(2.0f);
    EXPECT_EQ(layer->childCount(), 0);
    EXPECT_EQ(delivered, 0);
}

TEST_F(CurrencyAnimatorTest, IconsBurstAroundTheStartFlyToTheFinishAndCallBackOnceEach) {
    const Vector2 from = CurrencyAnimator::PositionRelative(start, layer);
    const Vector2 to = CurrencyAnimator::PositionRelative(finish, layer);
    int delivered = 0;
    animator->PlayCurrency(6, [&] { ++delivered; });
    ASSERT_EQ(Icons().size(), 6u);
    for (Engine::RectTransform* icon : Icons()) {
        // No frame has run since PlayCurrency, so the icons have not begun to scatter.
        EXPECT_EQ(icon->anchoredPosition(), from);
        EXPECT_EQ(icon->sizeDelta(), animator->CurrencyImageSize);
        // With a start position of 0, rfind can match at the very beginning only, which makes this
        // a test for the prefix.
        EXPECT_EQ(icon->gameObject()->name().rfind("Image_", 0), 0u);
        // Icons fly over other widgets and must not catch the touches meant for them.
        EXPECT_FALSE(icon->gameObject()->GetComponent<Engine::Image>()->raycastTarget());
    }
    RunSeconds(1.0f);
    EXPECT_EQ(delivered, 6);
    EXPECT_EQ(ShownIcons(), 0);
    EXPECT_EQ(animator->PooledCount(), 6);
    for (Engine::RectTransform* icon : Icons()) EXPECT_LT(Distance(icon->anchoredPosition(), to), 0.5f);

    // The next burst reuses the pool.
    animator->PlayCurrency(4);
    EXPECT_EQ(layer->childCount(), 6);
    EXPECT_EQ(ShownIcons(), 4);
    // Four of the six pooled icons are taken, which leaves two. The unchanged child count above
    // shows that none was created.
    EXPECT_EQ(animator->PooledCount(), 2);
}

TEST_F(CurrencyAnimatorTest, TheBurstStaysWithinItsRadius) {
    // A slow burst, so every icon is still scattering when looked at.
    animator->CurrencySpawnDurationMultiplier = 100.0f;
    const Vector2 from = CurrencyAnimator::PositionRelative(start, layer);
    animator->PlayCurrency(12);
    RunSeconds(1.0f);
    float farthest = 0.0f;
    for (Engine::RectTransform* icon : Icons()) farthest = std::max(farthest, Distance(icon->anchoredPosition(), from));
    // Proves that the icons have moved at all. Otherwise a burst that never left the start would
    // pass the radius check.
    EXPECT_GT(farthest, 1.0f);
    EXPECT_LE(farthest, animator->CurrencySpawnRadius + 1e-3f);
}

TEST_F(CurrencyAnimatorTest, TheScatterDrawsFromTheCosmeticRandomOnly) {
    Engine::Random::InitState(41);
    // A copy taken before the burst. If the scatter drew even one number from the shared
    // generator, the two would be out of step and their next values would differ.
    Engine::Random untouched = Engine::Random::Shared();
    animator->PlayCurrency(10);
    EXPECT_EQ(Engine::Random::Shared().NextUInt(), untouched.NextUInt());
}

TEST_F(CurrencyAnimatorTest, PositionRelativeIsWhereTheMarkIsInsideTheTarget) {
    struct Case {
        Vector2 targetAt;
        Vector2 markAt;
        Vector2 expected;
    };
    // A 400 x 400 target centred (plus targetAt) on the 1080 x 1920 screen; a mark anchored at the bottom left.
    const Case cases[] = {
        {{0, 0}, {540, 960}, {0, 0}},
        {{0, 0}, {740, 1060}, {200, 100}},
        {{100, 0}, {540, 960}, {0, 0}},  // the target's own offset is added back
        {{0, -50}, {340, 960}, {-200, 0}},
    };
    // For example, a mark at (740, 1060) is (200, 100) away from the screen centre (540, 960).
    // With the target moved to (100, 0), a mark at the centre is at -100 inside it, and adding the
    // offset of 100 gives 0.
    for (const Case& c : cases) {
        auto* target = Rect("Target", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, c.targetAt);
        auto* mark = Rect("Mark", {0, 0}, {0, 0}, {10, 10}, c.markAt);
        RunFrames(1);
        const Vector2 got = CurrencyAnimator::PositionRelative(mark, target);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.markAt.x << "," << c.markAt.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.markAt.x << "," << c.markAt.y;
    }
}

TEST_F(CurrencyAnimatorTest, TheFinishPunchGrowsAndSettlesAndIsNotRestartedWhilePlaying) {
    const float rest = finish->sizeDelta().x;
    // The widest the mark gets, and how often it starts growing again after shrinking.
    auto watch = [&](float seconds, bool punchAgainMidway) {
        float widest = finish->sizeDelta().x, last = widest;
        int regrowths = 0;
        // Never goes back to false, so each growing frame after the first shrink is counted. One
        // punch grows once and shrinks once, which gives 0.
        bool shrinking = false;
        const int frames = static_cast<int>(std::lround(seconds / frameDelta));
        for (int frame = 0; frame < frames; ++frame) {
            // Falls within the punch that is already running and has to be ignored.
            if (punchAgainMidway && frame == 10) animator->CurrencyFinishAnimation();
            RunFrames(1);
            const float now = finish->sizeDelta().x;
            if (now < last) shrinking = true;
            if (now > last && shrinking) ++regrowths;
            widest = std::max(widest, now);
            last = now;
        }
        return std::pair{widest, regrowths};
    };
    animator->CurrencyFinishAnimation();
    const auto [widest, regrowths] = watch(0.4f, true);
    // The mark rests at 200 wide, so the peak is about 440. The tolerance is there because the
    // width is sampled once per frame and can miss the exact top.
    EXPECT_NEAR(widest, rest * 2.2f, 1.0f);
    EXPECT_EQ(regrowths, 0) << "one punch, not two";
    // Compared exactly, since a small remainder would add up over many punches.
    EXPECT_EQ(finish->sizeDelta().x, rest);

    animator->CurrencyFinishAnimation();
    EXPECT_NEAR(watch(0.4f, false).first, rest * 2.2f, 1.0f) << "played again once settled";
}

TEST_F(CurrencyAnimatorTest, MissingMarksAreReportedAndNothingFlies) {
    animator->CurrencyFinish = nullptr;
    int delivered = 0;
    animator->PlayCurrency(3, [&] { ++delivered; });
    RunSeconds(2.0f);
    EXPECT_EQ(layer->childCount(), 0);
    EXPECT_EQ(delivered, 0);
    // One error for the whole call, not one for each of the three icons.
    EXPECT_EQ(log->errors.size(), 1u);
}

} // namespace
} // namespace WidgetsTest
