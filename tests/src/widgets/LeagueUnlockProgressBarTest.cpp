/*
 * Checks the bar that shows the way to the next league: its text, its animated fill and when it is
 * hidden. Build writes the league costs and creates the bar under an inactive canvas, then Start
 * sets the profile and activates it, so each test must call them in that order. After that the
 * tests change the profile and refresh the bar directly, through the experience event or by
 * letting a running fill end.
 */
#include "content/ui/LeagueUnlockProgressBarLayout.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/widgets/LeagueUnlockProgressBar.h"
#include "tests/src/progression/ProgressionFixture.h"

#include <cmath>
#include <string>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::LeagueUnlockProgressBar;

class LeagueUnlockProgressBarTest : public ProgressionFixture {
protected:
    // Leagues costing 0, 10 and 50 unless the test says otherwise; the bar is built disabled and enabled
    // by Start, as the start screen does when it shows.
    void Build(const json& costs = {0, 10, 50}, int metaMode = 0) {
        json leagues = json::array();
        // A cost's position becomes the league's number, so {0, 10, 50} gives leagues 0, 1 and 2.
        for (size_t i = 0; i < costs.size(); ++i) leagues.push_back({{"League", i}, {"Cost", costs[i]}});
        WriteParameters({{"Leagues", leagues}, {"MetaMode", metaMode}});
        holder = Engine::GameObject::Create("Canvas");
        holder->AddComponent<Engine::Canvas>();
        // Switched off before the bar is added beneath it, so the bar is not enabled while the
        // profile is still unset.
        holder->SetActive(false);
        auto* rect = Engine::GameObject::Create("LeagueProgress")->AddComponent<Engine::RectTransform>();
        rect->SetParent(holder->transform(), false);
        rect->SetSizeDelta({720.0f, 128.0f});
        bar = Content::AddLeagueUnlockProgressBar(rect);
    }
    void Start(int xp, int unlocked) {
        // Both values go in before the activation, because the bar reads them as soon as it is
        // enabled.
        Profile().m_ExperienceAmount = xp;
        Profile().LeagueData().MaxUnlockedLeagueIndex = unlocked;
        holder->SetActive(true);
    }
    float Fill() const { return bar->progressFillImg->fillAmount(); }
    bool Filling() const { return Engine::Tweens::IsTweening(bar->progressFillImg.Get()); }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameDelta))); }

    Engine::GameObject* holder = nullptr;
    LeagueUnlockProgressBar* bar = nullptr;
};

TEST_F(LeagueUnlockProgressBarTest, TheFillRunsFromTheUnlockedLeaguesCostToTheNextOne) {
    struct Case {
        int xp;
        int unlocked;
        float fill;
        const char* text;
    };
    // The fill is (experience - current cost) / (next cost - current cost). For 30 with league 1
    // open that is (30 - 10) / (50 - 10) = 0.5. For 60 it is 50 / 40 = 1.25, which is held at 1
    // while the text still shows the true amount.
    const Case cases[] = {
        {5, 0, 0.5f, "5/10"},
        {30, 1, 0.5f, "30/50"},
        {60, 1, 1.0f, "60/50"},
    };
    for (const Case& c : cases) {
        // GoogleTest has already called SetUp once, so each round first ends the previous state.
        // The state of the last round is left for the closing TearDown.
        TearDown();
        SetUp();
        Build();
        Start(c.xp, c.unlocked);
        EXPECT_TRUE(bar->gameObject()->activeSelf());
        EXPECT_EQ(bar->xpTxt->text(), c.text);
        EXPECT_FLOAT_EQ(Fill(), 0.0f) << "animated, not at once";
        RunSeconds(bar->fillDuration + 0.1f);
        EXPECT_NEAR(Fill(), c.fill, 1e-4f) << c.text;
    }
}

TEST_F(LeagueUnlockProgressBarTest, ExperienceAtTheCurrentLeaguesCostEmptiesTheBarAtOnce) {
    Build();
    Start(30, 1);
    RunSeconds(bar->fillDuration + 0.1f);
    ASSERT_NEAR(Fill(), 0.5f, 1e-4f);
    // Exactly the cost of league 1, so the fill is (10 - 10) / 40 = 0. It is set directly, without
    // a tween.
    Profile().m_ExperienceAmount = 10;
    bar->Refresh();
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(Filling());
}

TEST_F(LeagueUnlockProgressBarTest, TheBarIsOffOutsideTheLeagueModeAndWithNothingLeftToUnlock) {
    Build({0, 10, 50}, 1);
    Start(5, 0);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "boss mode";
    TearDown();
    SetUp();
    Build();
    // Index 2 is the last of the three leagues, so there is no next cost to run towards.
    Start(80, 2);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the last league is open";
}

TEST_F(LeagueUnlockProgressBarTest, FilledPastTheNextCostItRefreshesOnlyWhenALeagueHasUnlocked) {
    // Past the next cost without the unlock (it comes with the next gain): one fill, then it stays.
    Build();
    Start(20, 0);
    RunSeconds(bar->fillDuration + 0.1f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    RunFrames(2);
    // A fill that ends full looks for a newly unlocked league. Refreshing without one would start
    // the same fill again each time it ended.
    EXPECT_FALSE(Filling()) << "filling to the same end over and over";
    EXPECT_EQ(bar->xpTxt->text(), "20/10");

    // The league unlocks while it fills: the bar moves on to the next span.
    Profile().m_ExperienceAmount = 30;
    bar->Refresh();
    // Changed after the refresh and with no event, so the end of the running fill is what has to
    // notice it. The next fill then runs to (30 - 10) / 40 = 0.5.
    Profile().LeagueData().MaxUnlockedLeagueIndex = 1;
    RunSeconds(bar->fillDuration + 0.1f);
    EXPECT_EQ(bar->xpTxt->text(), "30/50");
    RunSeconds(bar->fillDuration + 0.1f);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
}

TEST_F(LeagueUnlockProgressBarTest, TwoLeaguesOfTheSameCostGiveAFullOrEmptyBarNotANumber) {
    struct Case {
        int xp;
        float fill;
    };
    // League 1 and 2 both cost 10; with league 1 open the span is empty.
    for (const Case c : {Case{15, 1.0f}, Case{5, 0.0f}}) {
        TearDown();
        SetUp();
        // The span is 10 - 10 = 0, so a plain division has no usable result. Experience of 15 lies
        // past both costs and must read as full, while 5 lies below both and must read as empty.
        Build({0, 10, 10});
        Start(c.xp, 1);
        RunSeconds(bar->fillDuration + 0.1f);
        EXPECT_FALSE(std::isnan(Fill())) << c.xp;
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.xp;
        EXPECT_FALSE(Filling()) << c.xp;
    }
}

TEST_F(LeagueUnlockProgressBarTest, AnExperienceChangeRefreshesTheBar) {
    Build();
    Start(5, 0);
    Profile().m_ExperienceAmount = 8;
    // The field was written directly, so the event is raised by hand.
    The::EventManager().PlayerExperienceAmountChanged.Invoke(8);
    EXPECT_EQ(bar->xpTxt->text(), "8/10");
    holder->SetActive(false);
    Profile().m_ExperienceAmount = 9;
    The::EventManager().PlayerExperienceAmountChanged.Invoke(9);
    EXPECT_EQ(bar->xpTxt->text(), "8/10") << "disabled, it listens no more";
}

} // namespace
} // namespace Tarvo::Velorun::Testing
