/*
 * Drives the road map window, and the start screen that leads to it, with scripted taps and timed
 * frames. A test builds the windows over a chosen number of leagues, opens the road map with its
 * current, viewed and unlocked indices, then lets the showing, the automatic scroll and the unlock
 * animation run in turn. Those indices come either from the profile or straight from the window's
 * parameters. Unlock events are counted per list item, so a test can tell when a league unlocked
 * and that it did so once.
 */
#include "content/ui/RoadmapScreenUILayout.h"
#include "content/ui/StartScreenUILayout.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/screens/RoadmapLeagueItem.h"
#include "src/screens/RoadmapLeagueList.h"
#include "src/screens/RoadmapScreenUI.h"
#include "src/screens/StartScreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/src/screens/ScreensFixture.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::RoadmapLeagueItem;
using UI::RoadmapScreenUI;
using UI::StartScreenUI;

// The extra 0.05 s carries the run past the end of the animation, since RunSeconds rounds to whole
// frames.
constexpr float PastShowing = UI::UIWindowDefaultAnimation::ShowingDuration + 0.05f;
constexpr float PastHiding = UI::UIWindowDefaultAnimation::HidingDuration + 0.05f;

// `count` leagues in road-map order, costing 0, 10, 20, ...
json Leagues(int count) {
    json leagues = json::array();
    for (int i = 0; i < count; ++i) leagues.push_back({{"League", i}, {"Cost", 10 * i}});
    return leagues;
}

// Looks at the object's own active flag, so the answer does not depend on its parents. A null part
// counts as not shown.
bool Shown(const Engine::Component* part) { return part && part->gameObject()->activeSelf(); }
bool AnyShown(const std::vector<Engine::Ref<Engine::RectTransform>>& parts) {
    for (const auto& part : parts)
        if (Shown(part.Get())) return true;
    return false;
}
// Both halves are checked: an item with parts of both states on, or of neither, is neither Locked
// nor Unlocked. That is why tests ask both questions.
bool Locked(const RoadmapLeagueItem* item) { return AnyShown(item->lockedState) && !AnyShown(item->unlockedState); }
bool Unlocked(const RoadmapLeagueItem* item) { return !AnyShown(item->lockedState) && AnyShown(item->unlockedState); }

class RoadmapScreenUITest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Write("Data/BossBank", {{"Bosses", {{{"Type", 0}, {"Name", "El Diablo"}}}}});
    }
    // The windows are built once the parameters are written: the list reads the meta mode.
    void Build(int leagues) {
        WriteParameters({{"Leagues", Leagues(leagues)}});
        Content::BuildStartScreenUI(windowsLayer);
        Content::BuildRoadmapScreenUI(windowsLayer);
        MakeController();
        start = controller->GetWindow<StartScreenUI>();
        roadmap = controller->GetWindow<RoadmapScreenUI>();
        ASSERT_NE(roadmap, nullptr);
    }
    // Writes straight into the profile, so it has to run before the window that reads these
    // indices opens.
    void SetLeagues(int viewed, int unlocked, int current = 0) {
        Profile().LeagueData().MaxViewedLeagueIndex = viewed;
        Profile().LeagueData().MaxUnlockedLeagueIndex = unlocked;
        Profile().LevelProgressLeagueData().SetLeague(current);
    }
    // Opens the window with the indices given as parameters, without setting the profile, and
    // counts its onFinish calls in `finishes`.
    void ShowRoadmap(bool popupMode, int current, int viewed, int unlocked) {
        auto parameters = std::make_shared<RoadmapScreenUI::Parameters>();
        parameters->popupMode = popupMode;
        parameters->currentLeagueIndex = current;
        parameters->maxViewedLeagueIndex = viewed;
        parameters->maxUnlockedLeagueIndex = unlocked;
        parameters->onFinish = [this] { ++finishes; };
        controller->ChangeScreenUITo<RoadmapScreenUI>(parameters, false);
    }
    // Counts the unlocked event of every item of the list as it is now.
    void CountUnlocks() {
        // Has to run after the road map is open and before its scroll ends, or the unlock would
        // fire with nobody counting. Starting again from zero lets a test count a second opening
        // apart from the first.
        unlocks.assign(Items().size(), 0);
        for (size_t i = 0; i < Items().size(); ++i) Items()[i]->unlocked.AddListener([this, i] { ++unlocks[i]; });
    }
    std::vector<RoadmapLeagueItem*> Items() const { return roadmap->roadmapList->Items(); }
    float ScrollPosition() const { return roadmap->roadmapList->scroll->horizontalNormalizedPosition(); }
    // Unlike Shown, this takes the parents into account, so a part inside a closed window is not
    // visible. A name that is not found also reads as not visible.
    bool Visible(const UI::UIWindowBase* window, const std::string& name) const {
        const Engine::RectTransform* part = Named(window, name);
        return part && part->gameObject()->activeInHierarchy();
    }

    StartScreenUI* start = nullptr;
    RoadmapScreenUI* roadmap = nullptr;
    int finishes = 0;
    std::vector<int> unlocks;
};

TEST_F(RoadmapScreenUITest, NineLeaguesGiveTenEntriesClosedByTheInDevelopmentEntry) {
    Build(9);
    struct Case {
        int maxUnlocked;
        int lockedCount;
    };
    // The closing entry unlocks only when the index reaches it.
    for (const Case c : {Case{0, 9}, Case{8, 1}, Case{9, 0}}) {
        // Viewed equals unlocked here, so no league is waiting for its unlock animation and the
        // look follows from the index alone. With 8 unlocked, entries 0 to 8 are open and just
        // entry 9 is locked.
        ShowRoadmap(false, 0, c.maxUnlocked, c.maxUnlocked);
        RunFrames(1);
        const auto items = Items();
        ASSERT_EQ(items.size(), 10u);
        int locked = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(Locked(items[i]), static_cast<int>(i) > c.maxUnlocked) << "item " << i;
            EXPECT_EQ(Unlocked(items[i]), static_cast<int>(i) <= c.maxUnlocked) << "item " << i;
            locked += Locked(items[i]) ? 1 : 0;
        }
        EXPECT_EQ(locked, c.lockedCount) << c.maxUnlocked;
        // Zig-zag: the first league has no path in, odd places come up to theirs, even ones down.
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(Shown(items[i]->lineUp.Get()), i % 2 == 1) << i;
            EXPECT_EQ(Shown(items[i]->lineDown.Get()), i > 0 && i % 2 == 0) << i;
        }
        // The nine real leagues show a cost, such as "30" for index 3. The tenth entry shows its
        // own holder instead.
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_TRUE(Shown(items[i]->popupHolder.Get())) << i;
            EXPECT_FALSE(Shown(items[i]->devHolder.Get())) << i;
            EXPECT_EQ(items[i]->costTxt->text(), std::to_string(10 * i));
        }
        EXPECT_TRUE(Shown(items[9]->devHolder.Get()));
        EXPECT_FALSE(Shown(items[9]->popupHolder.Get()));
        // The same windows serve all three cases, so the road map is closed before the next one.
        // It was open for a single frame, hence a wait long enough for both animations.
        controller->ChangeScreenUITo(nullptr, nullptr, false);
        RunSeconds(PastShowing + PastHiding);
    }
}

TEST_F(RoadmapScreenUITest, ALeagueNotYetSeenUnlocksOnceAfterTheScrollAndOpeningMarksItSeen) {
    Build(3);
    // Viewed 1 and unlocked 2 make league 2 the new one, which is what turns on the start screen's
    // mark.
    SetLeagues(1, 2, 2);
    controller->ChangeScreenUITo<StartScreenUI>(std::make_shared<StartScreenUI::Parameters>(), false);
    RunSeconds(PastShowing);
    ASSERT_TRUE(Visible(start, "MapNewIndicator"));
    TapOn(start, "RoadmapButton");
    RunSeconds(PastHiding);
    ASSERT_EQ(controller->CurrentUI(), roadmap);
    CountUnlocks();
    ASSERT_EQ(Items().size(), 4u);
    EXPECT_TRUE(Locked(Items()[2])) << "not seen yet";
    EXPECT_TRUE(Unlocked(Items()[1]));
    // Seen as soon as it opens, and stored.
    EXPECT_EQ(Profile().LeagueData().MaxViewedLeagueIndex, 2);
    // Reads the saved text back, as the value in memory alone would not show that it was stored.
    const auto stored = nlohmann::json::parse(Engine::PlayerPrefs::GetString("PlayerProfile"));
    EXPECT_EQ(stored["leagueData"]["MaxViewedLeagueIndex"], 2);

    // Stops halfway through the scroll. The next run covers the other half plus 0.05 s, so the
    // event is caught just after the scroll ends, while the item is still drawn locked.
    RunSeconds(PastShowing + RoadmapScreenUI::ScrollDuration * 0.5f);
    EXPECT_EQ(unlocks[2], 0) << "during the scroll";
    RunSeconds(RoadmapScreenUI::ScrollDuration * 0.5f + 0.05f);
    EXPECT_EQ(unlocks, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_TRUE(Locked(Items()[2])) << "the unlocked look waits for the animation";
    EXPECT_GT(Items()[2]->transform()->localScale().x, 1.0f) << "the pop plays";
    RunSeconds(Items()[2]->unlockDuration);
    EXPECT_TRUE(Unlocked(Items()[2]));
    EXPECT_FLOAT_EQ(Items()[2]->transform()->localScale().x, 1.0f);
    EXPECT_EQ(unlocks[2], 1);

    // Back to the start screen, whose mark is gone; a second opening plays nothing.
    TapOn(roadmap, "BackButton");
    RunSeconds(PastHiding + PastShowing);
    ASSERT_EQ(controller->CurrentUI(), start);
    EXPECT_FALSE(Visible(start, "MapNewIndicator"));
    TapOn(start, "RoadmapButton");
    RunSeconds(PastHiding);
    ASSERT_EQ(controller->CurrentUI(), roadmap);
    CountUnlocks();
    EXPECT_TRUE(Unlocked(Items()[2]));
    // Waits well beyond the scroll, so that a late repeat of the unlock would still be counted.
    RunSeconds(PastShowing + RoadmapScreenUI::ScrollDuration + 1.5f);
    EXPECT_EQ(unlocks, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(RoadmapScreenUITest, TheScrollTargetIsClampedToTheScrollRange) {
    struct Case {
        int leagues;
        int index;
        float lowest, highest;
    };
    const Case cases[] = {
        {9, 0, 0.0f, 0.0f},  {9, 9, 1.0f, 1.0f}, {9, 4, 0.05f, 0.95f},
        // The content is no wider than the view: nowhere to go, and no division by its zero range.
        {1, 0, 0.0f, 0.0f},  {1, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh game. The calls stay paired: this TearDown closes the SetUp
        // before it, and the last SetUp is closed by the test framework.
        TearDown();
        SetUp();
        Build(c.leagues);
        ShowRoadmap(false, c.index, 0, 0);
        RunSeconds(PastShowing + RoadmapScreenUI::ScrollDuration + 0.1f);
        const float target = roadmap->roadmapList->ScrollTarget(c.index);
        // Every ordered comparison with NaN is false, so this check tells a bad division apart
        // from a target that is merely out of range.
        EXPECT_FALSE(std::isnan(target));
        EXPECT_GE(target, c.lowest) << c.leagues << " leagues, index " << c.index;
        EXPECT_LE(target, c.highest) << c.leagues << " leagues, index " << c.index;
        EXPECT_NEAR(ScrollPosition(), target, 0.01f) << "the scroll got there";
    }
}

TEST_F(RoadmapScreenUITest, ATouchDuringTheAutomaticScrollStopsItWhereItIs) {
    Build(9);
    // League 8 is current and unlocked but not yet viewed, so the scroll heads for the far end
    // with an unlock due on arrival.
    ShowRoadmap(false, 8, 7, 8);
    CountUnlocks();
    RunSeconds(PastShowing + RoadmapScreenUI::ScrollDuration * 0.3f);
    ASSERT_TRUE(roadmap->roadmapList->IsScrolling());
    const float before = ScrollPosition();
    // The scroll must be well clear of both ends, otherwise standing still later would prove
    // nothing.
    ASSERT_GT(before, 0.05f);
    ASSERT_LT(before, 0.95f);
    EXPECT_TRUE(Visible(roadmap, "Tutor"));

    // The finger stays down for the whole wait. The position is taken one frame after the press,
    // once the touch has been handled, and must not change over a further full scroll time.
    finger.Press(CentreOf(Named(roadmap, "Scroll")));
    RunFrames(1);
    const float stopped = ScrollPosition();
    RunSeconds(RoadmapScreenUI::ScrollDuration);
    EXPECT_FLOAT_EQ(ScrollPosition(), stopped);
    EXPECT_LT(stopped, 0.95f);
    EXPECT_FALSE(roadmap->roadmapList->IsScrolling());
    EXPECT_FALSE(Visible(roadmap, "Tutor")) << "the first touch takes the hint away";
    EXPECT_EQ(finishes, 0) << "outside the popup a touch does not close";
    // The league the scroll was heading for still unlocks rather than stay drawn locked.
    EXPECT_EQ(unlocks[8], 1);
    finger.Release();
    RunFrames(1);

    // The flag button brings it back.
    TapOn(roadmap, "ScrollToCurrentButton");
    RunSeconds(RoadmapScreenUI::ScrollDuration + 0.1f);
    EXPECT_NEAR(ScrollPosition(), roadmap->roadmapList->ScrollTarget(8), 0.01f);
    // Arriving at the same league a second time does not unlock it again.
    EXPECT_EQ(unlocks[8], 1);
}

TEST_F(RoadmapScreenUITest, ThePopupClosesOnTheFirstTapOnceShownThroughOnFinish) {
    Build(3);
    // Viewed 0 and unlocked 1 leave league 1 waiting for its unlock when the popup opens.
    SetLeagues(0, 1, 1);
    int callerFinishes = 0;
    controller->ShowLeagueUnlockPopup([&] { ++callerFinishes; });
    ASSERT_TRUE(roadmap->IsActive());
    EXPECT_EQ(controller->CurrentUI(), nullptr) << "a popup leaves the current screen alone";
    EXPECT_FALSE(Visible(roadmap, "BackButton"));
    EXPECT_FALSE(Visible(roadmap, "ScrollToCurrentButton"));
    EXPECT_FALSE(Visible(roadmap, "Tutor"));
    EXPECT_TRUE(Visible(roadmap, "TapToContinue"));
    CountUnlocks();
    EXPECT_TRUE(Locked(Items()[1])) << "the league just reached waits for its unlock";

    // A tap during the showing animation must not close the popup.
    TapOn(roadmap, "Backdrop");
    EXPECT_EQ(callerFinishes, 0) << "while showing";
    RunSeconds(PastShowing + RoadmapScreenUI::ScrollDuration + 0.05f);
    EXPECT_EQ(unlocks[1], 1);
    TapOn(roadmap, "Backdrop");
    // This second tap comes after the popup has begun to close, and the caller must still be told
    // just once.
    TapOn(roadmap, "Backdrop");
    EXPECT_EQ(callerFinishes, 1);
    RunSeconds(PastHiding);
    EXPECT_FALSE(roadmap->IsActive());
}

} // namespace
} // namespace Tarvo::Velorun::Testing
