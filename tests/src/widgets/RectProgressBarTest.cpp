/*
 * Checks a bar that has no number of its own to read: Value() follows from how much narrower the
 * fill is than its track. The fixture makes a 400 wide track with two stretched children, the fill
 * and the highlight, and the tests set them directly, animate them together, or take away the
 * width or the fill.
 */
#include "src/widgets/CarSpecValuePanel.h"
#include "src/widgets/RectProgressBar.h"
#include "tests/src/widgets/WidgetsFixture.h"

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::UI::RectProgressBar;

class RectProgressBarTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        Engine::RectTransform* track = Square("Track", {540, 400});
        track->SetSizeDelta({400, 40});
        bar = track->gameObject()->AddComponent<RectProgressBar>();
        bar->fill = Stretched("Fill", track);
        bar->fillHighlight = Stretched("Highlight", track);
    }
    // Anchored to all four sides, the rect is as large as its parent plus sizeDelta, so a delta of
    // 0 is a full bar and a negative x shortens it.
    Engine::RectTransform* Stretched(const char* name, Engine::RectTransform* parent) {
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rt->SetParent(parent, false);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        return rt;
    }

    RectProgressBar* bar = nullptr;
};

TEST_F(RectProgressBarTest, TheFillIsShortenedFromTheRightByTheMissingFraction) {
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    bar->SetValue(0.25f);
    // Three quarters are missing from a 400 wide track: -(1 - 0.25) * 400 = -300.
    EXPECT_FLOAT_EQ(bar->fill->sizeDelta().x, -300.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    EXPECT_FLOAT_EQ(bar->ValueHighlight(), 1.0f) << "the highlight is a bar of its own";
}

TEST_F(RectProgressBarTest, BothBarsReachTheirTargetsTogether) {
    bar->SetValue(0.0f);
    bar->SetValueHighlight(0.0f);
    bar->SetAnimated(0.4f, 0.6f, 1.0f);
    // Halfway through, the value only has to lie between start and target, which leaves the shape
    // of the movement open.
    RunSeconds(0.5f);
    EXPECT_GT(bar->Value(), 0.0f);
    EXPECT_LT(bar->Value(), 0.4f);
    // 1.1 seconds in all, just past the 1 second duration, by which both bars must arrive although
    // their distances differ.
    RunSeconds(0.6f);
    EXPECT_NEAR(bar->Value(), 0.4f, 1e-4f);
    EXPECT_NEAR(bar->ValueHighlight(), 0.6f, 1e-4f);
}

TEST_F(RectProgressBarTest, ABarWithoutWidthOrFillReadsEmptyInsteadOfDividingByZero) {
    bar->transform()->gameObject()->GetComponent<Engine::RectTransform>()->SetSizeDelta({0, 40});
    EXPECT_EQ(bar->Value(), 0.0f);
    bar->fill = nullptr;
    EXPECT_EQ(bar->Value(), 0.0f);
    // There is no fill to resize, so the call only has to return.
    bar->SetValue(0.5f);
    EXPECT_EQ(Tarvo::Velorun::UI::SpecFraction(120, 0), 0.0f);
    EXPECT_FLOAT_EQ(Tarvo::Velorun::UI::SpecFraction(120, 480), 0.25f);
}

} // namespace
} // namespace WidgetsTest
