/*
 * Checks the labels that show the player's currency and experience. An indicator follows the
 * profile while it is enabled, unless manual mode is on, in which case it shows just the values it
 * is given. SetUp earns 250 before the counter is made, so the tests start from a known amount,
 * and they then earn more, hide the object or switch modes and compare the label's text.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/progression/PlayerProfile.h"
#include "src/widgets/PlayerCurrencyIndicator.h"
#include "src/widgets/PlayerExperienceIndicator.h"
#include "tests/src/progression/ProgressionFixture.h"

#include <cmath>
#include <string>

namespace WidgetsTest {
namespace {

using Tarvo::Velorun::ECurrencyIncomeSource;
using Tarvo::Velorun::EExperienceIncomeSource;
using Tarvo::Velorun::PlayerProfile;
using Tarvo::Velorun::UI::PlayerCurrencyIndicator;
using Tarvo::Velorun::UI::PlayerExperienceIndicator;

class PlayerAmountIndicatorTest : public Tarvo::Velorun::Testing::ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Profile().AddCurrency(250, ECurrencyIncomeSource{});
        counter = Make<PlayerCurrencyIndicator>("Coins");
    }
    // Asks for the current profile on each call, because one test replaces it with a new one.
    static PlayerProfile& Profile() { return *PlayerProfile::Current(); }

    // Built inactive and woken once wired, as a window's layout does.
    template <class T>
    T* Make(const std::string& name) {
        // The label must be assigned before the activation below, since the indicator writes its
        // first amount on waking.
        auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rt->gameObject()->SetActive(false);
        auto* label = Engine::GameObject::Create(name + "Label")->AddComponent<Engine::Text>();
        label->transform()->SetParent(rt, false);
        auto* indicator = rt->gameObject()->AddComponent<T>();
        indicator->currencyLabel = label;
        rt->gameObject()->SetActive(true);
        return indicator;
    }
    std::string Shown() const { return counter->currencyLabel->text(); }
    void Earn(int amount) { Profile().AddCurrency(amount, ECurrencyIncomeSource{}); }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameDelta))); }

    PlayerCurrencyIndicator* counter = nullptr;
};

TEST_F(PlayerAmountIndicatorTest, FollowsTheProfileWhileEnabledInTabularFigures) {
    EXPECT_EQ(Shown(), "250");
    EXPECT_TRUE(counter->currencyLabel->tabularFigures());
    Earn(50);
    EXPECT_EQ(Shown(), "300");
    counter->gameObject()->SetActive(false);
    Earn(50);
    EXPECT_EQ(Shown(), "300") << "not while hidden";
    counter->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(), "350") << "caught up when shown again";
}

TEST_F(PlayerAmountIndicatorTest, ManualModeShowsOnlyWhatItIsToldUntilItFollowsAgain) {
    counter->SetManualUpdateModeState(true);
    Earn(100);
    EXPECT_EQ(Shown(), "250");
    counter->SetValue(275);
    EXPECT_EQ(Shown(), "275");
    counter->SetManualUpdateModeState(false);
    // 250 + 100 = 350: the amount earned in manual mode was not lost, and 275 was never more than
    // a displayed value.
    EXPECT_EQ(Shown(), "350") << "the profile's amount at once";
    Earn(10);
    EXPECT_EQ(Shown(), "360");
}

TEST_F(PlayerAmountIndicatorTest, SwitchingModesWhileInactiveOnlyStoresTheFlag) {
    struct Case {
        const char* what;
        bool manualWhenShownAgain;
        const char* shownAfterEarning;
    };
    // Each case earns 5 while hidden and 5 after waking. A counter that follows again ends at 250
    // + 5 + 5 = 260, while one left in manual mode still shows 250 because waking does not refresh
    // it.
    const Case cases[] = {
        {"manual and back", false, "260"},
        {"into manual", true, "250"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        counter->gameObject()->SetActive(false);
        counter->SetManualUpdateModeState(true);
        if (!c.manualWhenShownAgain) counter->SetManualUpdateModeState(false);
        Earn(5);
        EXPECT_EQ(Shown(), "250") << c.what << ": nothing while inactive";
        counter->gameObject()->SetActive(true);
        Earn(5);
        EXPECT_EQ(Shown(), c.shownAfterEarning) << c.what;
    }
}

// Leaving manual mode on an active object whose component is switched off subscribes; enabling the
// component must not subscribe a second time, or hiding it would leave one subscription behind.
TEST_F(PlayerAmountIndicatorTest, EnablingAfterLeavingManualModeSubscribesOnce) {
    counter->SetManualUpdateModeState(true);
    counter->SetEnabled(false);
    counter->SetManualUpdateModeState(false);
    counter->SetEnabled(true);
    counter->gameObject()->SetActive(false);
    Earn(40);
    // Hiding removes one subscription. A second one would survive it, and the label would read
    // 290.
    EXPECT_EQ(Shown(), "250");
}

TEST_F(PlayerAmountIndicatorTest, CountsUpOverTheDurationAndTwoCountsBothWriteTheLabel) {
    counter->SetManualUpdateModeState(true);
    counter->SetValueAnimated(100, 200, 1.0f);
    // The starting value is written at once, before a frame has passed.
    EXPECT_EQ(Shown(), "100");
    RunSeconds(0.5f);
    const int middle = std::stoi(Shown());
    // Checked only as lying between the ends, so the test does not depend on the curve of the
    // count.
    EXPECT_GT(middle, 100);
    EXPECT_LT(middle, 200);
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(), "200");

    // The short count ends first; the long one keeps writing after it.
    counter->SetValueAnimated(0, 100, 1.0f);
    counter->SetValueAnimated(1000, 2000, 0.5f);
    RunSeconds(0.52f);
    // The second count has ended at 2000 by now, yet the label shows less than 100, because the
    // first count is still running and has written over it.
    EXPECT_LT(std::stoi(Shown()), 100);
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(), "100");
}

TEST_F(PlayerAmountIndicatorTest, ExperienceFollowsItsOwnAmountAndExistsOnlyInTheExperienceMetaMode) {
    auto* xp = Make<PlayerExperienceIndicator>("Xp");
    EXPECT_TRUE(xp->gameObject()->activeSelf());
    EXPECT_EQ(xp->currencyLabel->text(), "0");
    Profile().AddExperience(30, EExperienceIncomeSource{});
    EXPECT_EQ(xp->currencyLabel->text(), "30");
    Earn(1);
    // Earning currency must leave the experience label alone.
    EXPECT_EQ(xp->currencyLabel->text(), "30");

    WriteParameters({{"MetaMode", 1}});
    // The new meta mode takes effect only if nothing still holds the old parameters, so the loaded
    // resources and the singletons are dropped before a new profile and indicator are made.
    Engine::Resources::UnloadAll();
    Tarvo::SingletonRegistry::ResetAllForTests();
    PlayerProfile::CreateNew();
    auto* hidden = Make<PlayerExperienceIndicator>("XpInBossMode");
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

} // namespace
} // namespace WidgetsTest
