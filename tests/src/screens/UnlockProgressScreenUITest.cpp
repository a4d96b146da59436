/*
 * Checks the screen that fills a progress bar towards an item and, at a full bar, lets the player
 * claim the item or let it go. Open starts the fill for a tire and returns once it has ended; the
 * cases then tap buttons by name. Screen callbacks and the ItemLost event write into the fixture's
 * lists and counter, which the cases compare afterwards. Much of the checking concerns repeated
 * taps, which must not report or finish twice.
 */
#include "content/ui/UnlockProgressScreenUILayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/UnlockSource.h"
#include "src/screens/UnlockProgressScreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "tests/src/screens/ScreensFixture.h"
#include "tests/support/FakeAdProvider.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::UnlockProgressScreenUI;

constexpr float FillSeconds = 0.2f;
// The fill is taken to follow the showing animation, so both times are added, with 0.1 s to spare.
// With a shorter wait a case could tap while the bar is still moving.
constexpr float PastShowingAndFill = UI::UIWindowDefaultAnimation::ShowingDuration + FillSeconds + 0.1f;

class UnlockProgressScreenUITest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Sets a short fill before the window and its controller exist, and keeps it equal to the
        // time that Open waits for.
        WriteParameters({{"ProgressFillDuration", FillSeconds}});
        Content::BuildUnlockProgressScreenUI(windowsLayer);
        MakeController();
        window = controller->GetWindow<UnlockProgressScreenUI>();
        ASSERT_NE(window, nullptr);
        // The records are reset here and not just by their initialisers, because one case calls
        // SetUp several times on the same fixture object.
        watched.clear();
        skipped.clear();
        lost.clear();
        finishes = 0;
        The::EventManager().ItemLost.Subscribe([this](int id, EUnlockableItemType type, UnlockSource source, EItemUnlockCurrencySource paid) {
            lost.push_back({id, type, source, paid});
        });
    }

    // Shows the screen filling from start to finish for tire 7 and waits until the fill has ended.
    void Open(float start, float finish) {
        auto parameters = std::make_shared<UnlockProgressScreenUI::Parameters>();
        parameters->itemType = EUnlockableItemType::Tire;
        parameters->itemId = 7;
        parameters->startProgress = start;
        parameters->finishProgress = finish;
        parameters->AdsWatched = [this](int id) { watched.push_back(id); };
        parameters->unlockedItemWasSkipped = [this](EUnlockableItemType type, int id) {
            skipped.push_back({type, id});
            // Checked inside the callback because the order cannot be told afterwards: once both
            // have run, the records look the same either way.
            EXPECT_EQ(finishes, 0) << "the skip is reported before the finish";
        };
        parameters->finish = [this] { ++finishes; };
        controller->ChangeScreenUITo<UnlockProgressScreenUI>(parameters, false);
        RunSeconds(PastShowingAndFill);
        ASSERT_TRUE(window->IsShowed());
    }
    bool Visible(const std::string& name) const {
        const Engine::RectTransform* rect = Named(window, name);
        // A name that is not found counts as not visible.
        return rect && rect->gameObject()->activeInHierarchy();
    }
    void ExpectClaimStage() const {
        EXPECT_TRUE(window->IsInClaimStage());
        EXPECT_TRUE(Visible("RefuseButton"));
        EXPECT_FALSE(Visible("ContinueButton"));
        EXPECT_FALSE(Visible("ProgressBar"));
    }

    struct Lost {
        int id;
        EUnlockableItemType type;
        UnlockSource source;
        EItemUnlockCurrencySource paid;
    };
    UnlockProgressScreenUI* window = nullptr;
    std::vector<int> watched;
    std::vector<std::pair<EUnlockableItemType, int>> skipped;
    std::vector<Lost> lost;
    int finishes = 0;
};

TEST_F(UnlockProgressScreenUITest, ContinueOpensTheClaimStageOnlyAtAFullBarAndOtherwiseFinishesOnce) {
    struct Case {
        float start, finish;
        bool claims;
    };
    // The outcome depends on where the bar ends and not on where it starts: 1.0 opens the claim
    // stage, 0.75 and 0.5 finish directly.
    for (const Case c : {Case{0.5f, 1.0f, true}, Case{0.25f, 0.75f, false}, Case{0.0f, 0.5f, false}}) {
        SCOPED_TRACE(c.finish);
        // The framework has already run SetUp once and will run TearDown once more at the end.
        // Tearing down first keeps the pairs balanced: three rounds make four of each.
        TearDown();
        SetUp();
        Open(c.start, c.finish);
        EXPECT_FALSE(window->IsInClaimStage());
        EXPECT_TRUE(Visible("ContinueButton"));
        TapOn(window, "ContinueButton");
        // With a full bar the first tap has hidden this button, so the second must change nothing;
        // otherwise it meets a screen that has already finished.
        TapOn(window, "ContinueButton");
        if (c.claims) {
            ExpectClaimStage();
            EXPECT_EQ(finishes, 0);
        } else {
            EXPECT_FALSE(window->IsInClaimStage());
            EXPECT_EQ(finishes, 1) << "a second tap must not hand over again";
        }
    }
}

TEST_F(UnlockProgressScreenUITest, TheBarShowsOnlyItsKindsSliderAndWholePercentWithHalvesToEven) {
    UI::UnlockProgressBar* bar = window->progressBar.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->typeToSliderPairs.size(), 4u);
    bar->SetType(EUnlockableItemType::Skin);
    ASSERT_NE(bar->CurrentSlider(), nullptr);
    for (const auto& pair : bar->typeToSliderPairs)
        EXPECT_EQ(pair.Slider->gameObject()->activeSelf(), pair.Type == EUnlockableItemType::Skin) << ToString(pair.Type);

    // 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes down to the even 12
    // and 37.5 up to the even 38. Plain rounding up would give 13 for the first.
    const std::pair<float, const char*> cases[] = {{0.736f, "74%"}, {1.0f, "100%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.0f, "0%"}};
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value);
        int done = 0;
        bar->SetProgressAnimated(0.3f, value, 0.1f, [&done] { ++done; });
        EXPECT_EQ(bar->progressTxt->labelTextComponent->text(), "30%") << "the start shows at once";
        // Twice the 0.1 s animation, so the end value must be in place and the callback must have
        // run, once.
        RunSeconds(0.2f);
        EXPECT_EQ(bar->progressTxt->labelTextComponent->text(), shown);
        // The slider takes the value itself, 0.736 for instance, while just the label is rounded.
        EXPECT_FLOAT_EQ(bar->CurrentSlider()->value(), value);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(UnlockProgressScreenUITest, RefusingReportsTheSkipFinishesAndRaisesItemLost) {
    Open(0.5f, 1.0f);
    TapOn(window, "ContinueButton");
    // Without an advertisement provider nothing is offered, but the item can still be let go.
    EXPECT_FALSE(window->recieveBtn->IsOffered());
    TapOn(window, "RefuseButton");
    // The repeated tap must not add a second skip, finish or ItemLost event.
    TapOn(window, "RefuseButton");
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0], std::make_pair(EUnlockableItemType::Tire, 7));
    EXPECT_EQ(finishes, 1);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].id, 7);
    EXPECT_EQ(lost[0].type, EUnlockableItemType::Tire);
    EXPECT_EQ(lost[0].source, UnlockSource::Progress);
    EXPECT_EQ(lost[0].paid, EItemUnlockCurrencySource::Ads);
    EXPECT_TRUE(watched.empty());
}

TEST_F(UnlockProgressScreenUITest, AnAdClosedEarlyKeepsTheOfferAndAWatchedOneEarnsTheItemOnce) {
    // In place before the screen opens, and until the case ends, so that the claim stage finds a
    // provider and offers the advertisement.
    ScopedFakeAds fake;
    Open(0.5f, 1.0f);
    TapOn(window, "ContinueButton");
    ASSERT_TRUE(window->recieveBtn->IsOffered());
    TapOn(window, "ClaimButton");
    ASSERT_EQ(fake.ads->opened, std::vector<std::string>{"skin_mfzs"});
    ASSERT_TRUE(fake.ads->Finish(false));
    // Gives a wrongly granted item two frames to show up before the lists are checked.
    RunFrames(2);
    EXPECT_TRUE(watched.empty());
    EXPECT_EQ(finishes, 0);
    ExpectClaimStage();

    TapOn(window, "ClaimButton");
    ASSERT_TRUE(fake.ads->Finish(true));
    EXPECT_EQ(watched, std::vector<int>{7});
    EXPECT_EQ(finishes, 1);
    // A second claim before the next screen takes over earns and finishes nothing more.
    TapOn(window, "ClaimButton");
    // The second advertisement does open and is watched to its end, so the screen itself has to
    // remember that the item was already earned.
    ASSERT_TRUE(fake.ads->Finish(true));
    TapOn(window, "RefuseButton");
    EXPECT_EQ(watched, std::vector<int>{7});
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(skipped.empty());
    EXPECT_TRUE(lost.empty());
}

} // namespace
} // namespace Tarvo::Velorun::Testing
