/*
 * Checks the bar widget and its damper by setting values and reading back three things: the stored
 * number, the values raised through ValueChanged, and the fill's scale, fill amount or edge
 * position. The fixture builds the frame and fill, hands the fill to the bar and collects raised
 * values in one list. No test runs a frame: the widget has to answer within the call, and the
 * damper is stepped by hand with a fixed time step.
 */
#include "src/widgets/ProgressBarWidget.h"
#include "src/widgets/ProgressBarWidgetValueDamper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Tarvo::Velorun::UI::ProgressBarWidget;
using Tarvo::Velorun::UI::ProgressBarWidgetValueDamper;
using FillType = ProgressBarWidget::FillType;

// A 400 x 40 bar whose 380 x 20 fill sits at anchored x 10, pivot on its left edge.
class ProgressBarWidgetTest : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        auto* frame = Engine::GameObject::Create("Bar")->AddComponent<Engine::RectTransform>();
        frame->SetSizeDelta({400.0f, 40.0f});
        auto* fillRect = Engine::GameObject::Create("Fill")->AddComponent<Engine::RectTransform>();
        fillRect->SetParent(frame, false);
        fillRect->SetAnchorMin({0.0f, 0.5f});
        fillRect->SetAnchorMax({0.0f, 0.5f});
        fillRect->SetPivot({0.0f, 0.5f});
        fillRect->SetSizeDelta({380.0f, 20.0f});
        fillRect->SetAnchoredPosition({10.0f, 0.0f});
        // The Image sits on the fill's own object, so fill->transform() is the rect whose scale
        // and edges the tests read.
        fill = fillRect->gameObject()->AddComponent<Engine::Image>();
        bar = frame->gameObject()->AddComponent<ProgressBarWidget>();
        bar->progressBarFill = fill;
        // Raised values pile up for the whole test, so a test that counts them clears the list
        // just before the call it is interested in.
        bar->ValueChanged.Subscribe(Tarvo::Action<float>([this](float v) { raised.push_back(v); }));
    }

    ProgressBarWidget* bar = nullptr;
    Engine::Image* fill = nullptr;
    std::vector<float> raised;
};

TEST_F(ProgressBarWidgetTest, ValuesAreClampedAndOnlyAChangeIsRaised) {
    // The steps run in order on one bar, each starting from the value the last one left: 1.7
    // stores 1, so 3.0, which also clamps to 1, raises nothing. The NaN row follows a stored 0 and
    // must leave it there.
    const struct {
        float set;
        float stored;
        bool raises;
    } steps[] = {
        {0.25f, 0.25f, true},
        {0.25f, 0.25f, false},  // the same value again
        {1.7f, 1.0f, true},
        {3.0f, 1.0f, false},    // clamps to what is already there
        {-0.5f, 0.0f, true},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, false},
    };
    for (const auto& step : steps) {
        raised.clear();
        bar->SetNormalizedValue(step.set);
        EXPECT_FLOAT_EQ(bar->NormalizedValue(), step.stored) << step.set;
        // This has to stop the test on a wrong count, because raised[0] is read below.
        ASSERT_EQ(raised.size(), step.raises ? 1u : 0u) << step.set;
        if (step.raises) {
            EXPECT_FLOAT_EQ(raised[0], step.stored);
        }
    }
}

TEST_F(ProgressBarWidgetTest, EachFillTypeShowsTheValueOnItsOwnAxisOrAmount) {
    const struct {
        FillType type;
        float scaleX;
        float scaleY;
        float amount;
    } cases[] = {
        {FillType::TransformHorizontalScale, 0.4f, 1.0f, 1.0f},
        {FillType::TransformVerticalScale, 1.0f, 0.4f, 1.0f},
        {FillType::ImageFill, 1.0f, 1.0f, 0.4f},
    };
    for (const auto& c : cases) {
        // Scale and amount go back to 1 before each case, so a 0.4 left by the case before cannot
        // pass for this one's, and whatever the type should leave alone reads 1.
        fill->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        fill->SetFillAmount(1.0f);
        bar->fillType = c.type;
        // From the second case on this is the value the bar already holds, so the check also
        // relies on an unchanged value still being drawn.
        bar->SetNormalizedValue(0.4f);
        EXPECT_FLOAT_EQ(fill->transform()->localScale().x, c.scaleX) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(fill->transform()->localScale().y, c.scaleY) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.amount) << static_cast<int>(c.type);
    }
}

// Setting the same value still refreshes a view that was changed behind the bar's back.
TEST_F(ProgressBarWidgetTest, TheSameValueStillRefreshesTheView) {
    bar->SetNormalizedValue(0.5f);
    // No fillType is set in this test, so reading the value back from x also relies on horizontal
    // scaling being the default.
    fill->transform()->SetLocalScale({0.9f, 1.0f, 1.0f});
    raised.clear();
    bar->SetNormalizedValue(0.5f);
    EXPECT_TRUE(raised.empty());
    EXPECT_FLOAT_EQ(fill->transform()->localScale().x, 0.5f);
}

TEST_F(ProgressBarWidgetTest, EdgePositionsFollowTheFillRectAndItsPivot) {
    // Pivot x 0 at anchored x 10: the edge runs from 10 to 390.
    EXPECT_FLOAT_EQ(bar->GetProgressBarFillEdgeXPositionByNormalizedValue(0.0f), 10.0f);
    // Half of the 380 wide fill past its left edge: 10 + 0.5 * 380 = 200.
    EXPECT_FLOAT_EQ(bar->GetProgressBarFillEdgeXPositionByNormalizedValue(0.5f), 200.0f);
    // The getter without an argument works from the stored value, so the value has to be set
    // first; the ByNormalizedValue form takes any value and was asked above with nothing set.
    bar->SetNormalizedValue(1.0f);
    EXPECT_FLOAT_EQ(bar->ProgressBarFillEdgeXPosition(), 390.0f);
    // Pivot y 0.5 at anchored y 0 on a 20-high fill: from -10 to 10.
    EXPECT_FLOAT_EQ(bar->GetProgressBarFillEdgeYPositionByNormalizedValue(0.0f), -10.0f);
    bar->SetNormalizedValue(0.75f);
    // 0.75 of the 20 high fill above its lower edge: -10 + 0.75 * 20 = 5.
    EXPECT_FLOAT_EQ(bar->ProgressBarFillEdgeYPosition(), 5.0f);
}

TEST_F(ProgressBarWidgetTest, TheDamperStartsAtZeroAndGlidesTheBarNoFasterThanItsSpeedLimit) {
    // The bar stands at 0.8 beforehand, which shows that the damper starts from 0 and does not
    // take over the bar's value.
    bar->SetNormalizedValue(0.8f);
    ProgressBarWidgetValueDamper damper(bar, 0.1f, 1.0f);
    EXPECT_FLOAT_EQ(damper.CurrentValue(), 0.0f);
    damper.SetTargetValue(1.0f);
    float previous = 0.0f;
    for (int step = 1; step <= 10; ++step) {
        damper.UpdateObject(0.02f);
        // The damper writes its value to the bar within the same update, so the two agree after
        // each step.
        EXPECT_FLOAT_EQ(bar->NormalizedValue(), damper.CurrentValue());
        // The value may rest but not fall back on its way up. With the limit below, step 10 ends
        // at 0.2 at most; the 1e-4 there only absorbs float rounding.
        EXPECT_GE(damper.CurrentValue(), previous);
        // One bar per second at most.
        EXPECT_LE(damper.CurrentValue(), 0.02f * static_cast<float>(step) + 1e-4f);
        previous = damper.CurrentValue();
    }
    // Another 4 seconds, well over the 1 second the speed limit alone needs for a full bar, leave
    // time to settle on the target.
    for (int step = 0; step < 200; ++step) damper.UpdateObject(0.02f);
    EXPECT_NEAR(bar->NormalizedValue(), 1.0f, 1e-3f);
}

} // namespace
