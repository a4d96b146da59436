/*
 * Checks what the start screen shows in each meta mode, when a touch may start a race, how its
 * "new" marks appear and how the tap hint pulses. Tests set up the profile and parameters, show
 * the screen with a ready action that counts starts, and run frames past the animations before
 * looking. Later changes reach the screen through the shared event manager. The order matters:
 * profile and parameter values are written before the showing that should reflect them.
 */
#include "content/ui/StartScreenUILayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/screens/StartScreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/src/screens/ScreensFixture.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::StartScreenUI;

constexpr float PastShowing = UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f;
constexpr float PastHiding = UI::UIWindowDefaultAnimation::HidingDuration + 0.05f;

class StartScreenUITest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Write("Data/BossBank", {{"Bosses", {{{"Type", 0}, {"Name", "El Diablo"}}, {{"Type", 1}, {"Name", "Chen"}}}}});
        Content::BuildStartScreenUI(windowsLayer);
        MakeController();
        window = controller->GetWindow<StartScreenUI>();
        ASSERT_NE(window, nullptr);
    }
    // Shown as the level set-up shows it, with a ready action that counts.
    void ShowCountingStarts(bool showAgain = false) {
        // With showAgain true, a screen that is already current is hidden and shown once more
        // instead of being left as it is.
        auto parameters = std::make_shared<StartScreenUI::Parameters>();
        parameters->onReady = [this] { ++starts; };
        controller->ChangeScreenUITo<StartScreenUI>(parameters, showAgain);
    }
    // Takes the parents into account, so a part under a hidden holder is not visible. A missing
    // part gives false as well.
    bool Visible(const std::string& name) const {
        const Engine::RectTransform* part = Named(window, name);
        return part && part->gameObject()->activeInHierarchy();
    }

    StartScreenUI* window = nullptr;
    int starts = 0;
};

TEST_F(StartScreenUITest, WhatTheScreenShowsFollowsTheMetaModeAndTheBossProgress) {
    // Each row pairs a meta mode and progress with the parts expected. In mode 1, 2 played levels
    // just reach the threshold of 2 and show the boss bar, while 1 level does not. Being on the
    // boss level hides the bar even with 5 levels played.
    struct Case {
        const char* what;
        int metaMode;
        int playedLevels;
        bool bossLevel;
        bool roadmap;
        bool bossProgress;
    };
    // The boss mechanic unlocks after 2 played levels.
    const Case cases[] = {
        {"leagues", 0, 5, false, true, false},
        {"bosses, unlocked", 1, 2, false, false, true},
        {"bosses, on the boss level", 1, 5, true, false, false},
        {"bosses, still locked", 1, 1, false, false, false},
        {"neither", 2, 5, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh game for each case: the parameters are read once.
        TearDown();
        SetUp();
        // Comes after SetUp has made the fresh game and before the first showing, so the screen
        // opens with this case's values.
        WriteParameters({{"MetaMode", c.metaMode}, {"LevelsToActivateBossMechanic", 2}});
        Profile().m_PlayedLevelsCount = c.playedLevels;
        Profile().BossData().IsBossLevel = c.bossLevel;
        ShowCountingStarts();
        RunSeconds(PastShowing);
        ASSERT_TRUE(window->IsShowed()) << c.what;
        EXPECT_EQ(Visible("RoadmapButton"), c.roadmap) << c.what;
        EXPECT_EQ(Visible("BossProgress"), c.bossProgress) << c.what;
        // Settings, the garage and the road map buttons are all open.
        for (const char* name : {"SettingsButton", "ShopButton", "RoadmapButton"})
            EXPECT_EQ(Named(window, name)->gameObject()->GetComponent<Engine::CanvasGroup>(), nullptr) << c.what << name;
        EXPECT_TRUE(Visible("SettingsButton")) << c.what;
        EXPECT_TRUE(Visible("ShopButton")) << c.what;
        // The league bar stands where the boss bar would, in the league mode only.
        EXPECT_EQ(Visible("LeagueProgress"), c.metaMode == 0) << c.what;
        // The level about to be raced, in whatever words the language puts around it.
        EXPECT_NE(Named(window, "LevelNumber")->gameObject()->GetComponent<Engine::Text>()->text().find(
                      " " + std::to_string(c.playedLevels + 1)),
                  std::string::npos)
            << c.what;
    }
}

TEST_F(StartScreenUITest, ATouchStartsOneRacePerShowingAndNoneBeforeTheScreenIsFullyShown) {
    ShowCountingStarts();
    // The screen has only begun to show, so neither this tap nor the direct call below may count.
    TapOn(window, "StartArea");
    EXPECT_EQ(starts, 0) << "while showing";
    // Called straight, as a touch routed early would.
    window->StartGameButtonClicked();
    EXPECT_EQ(starts, 0) << "while showing";

    RunSeconds(PastShowing);
    // The two taps land on different objects that both start the race. The first uses up this
    // showing's single start, so the count stays at 1.
    TapOn(window, "StartArea");
    TapOn(window, "TapToRace");
    EXPECT_EQ(starts, 1) << "a double tap";

    ShowCountingStarts(true);
    // Showing again means hiding first, so both animations have to pass before a touch counts. The
    // new showing then allows one more start.
    RunSeconds(PastHiding + PastShowing);
    TapOn(window, "StartArea");
    EXPECT_EQ(starts, 2) << "shown again";
}

TEST_F(StartScreenUITest, MarksShowWhatIsNewAndTheMapMarkFollowsExperienceALittleLater) {
    Profile().CarTireDatas().Receive(2);
    ShowCountingStarts();
    RunSeconds(PastShowing);
    EXPECT_TRUE(Visible("ShopNewIndicator"));
    EXPECT_FALSE(Visible("MapNewIndicator"));

    // Writing the index tells nobody. The event below is what makes the screen look at it again,
    // after its delay.
    Profile().LeagueData().MaxUnlockedLeagueIndex = 1;
    The::EventManager().PlayerExperienceAmountChanged.Invoke(10);
    // Half the delay is too soon for the mark. The next run brings the total to one and a half
    // delays, safely past it.
    RunSeconds(StartScreenUI::MapNewIndicatorRefreshDelay / 2.0f);
    EXPECT_FALSE(Visible("MapNewIndicator"));
    RunSeconds(StartScreenUI::MapNewIndicatorRefreshDelay);
    EXPECT_TRUE(Visible("MapNewIndicator"));

    // Viewed elsewhere (the road map), the mark goes at the next change.
    Profile().LeagueData().MaxViewedLeagueIndex = 1;
    The::EventManager().PlayerExperienceAmountChanged.Invoke(20);
    // Two full delays leave ample time for the mark to be taken away.
    RunSeconds(StartScreenUI::MapNewIndicatorRefreshDelay * 2.0f);
    EXPECT_FALSE(Visible("MapNewIndicator"));
}

TEST_F(StartScreenUITest, TheTapHintPulsesWhileShownAndOnlyThen) {
    Engine::RectTransform* hint = Named(window, "TapToRace");
    ShowCountingStarts();
    RunSeconds(PastShowing);
    // Both start outside the range of the pulse, so the first frame replaces them with real
    // values.
    float largest = 0.0f, smallest = 2.0f;
    // The run has to span at least one whole pulse, or the extremes would not be seen.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        largest = std::max(largest, hint->localScale().x);
        smallest = std::min(smallest, hint->localScale().x);
    }
    // Frames may fall slightly to either side of the exact peak, hence the tolerance.
    EXPECT_NEAR(largest, 1.06f, 0.005f);
    EXPECT_NEAR(smallest, 1.0f, 0.005f);
    controller->ChangeScreenUITo(nullptr, nullptr, false);
    RunSeconds(PastHiding);
    EXPECT_FALSE(window->IsActive());
    // Compared exactly: hiding must put the hint back to its plain size, wherever in the pulse it
    // was caught.
    EXPECT_EQ(hint->localScale().x, 1.0f);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
