/*
 * Tests the car upgrade screen from taps down to the balance, the car's levels and the stored
 * profile. SetUp writes a bank with one car of two tiers, and a case sets levels and money before
 * Open shows the window with its pit stop scene. Buying a stat level charges its price; the
 * purchase that completes a tier hides the window, plays the pit stop step and shows it again,
 * while completing the last tier finishes the screen. Waits are given in seconds of simulated
 * time, chosen to outlast the animations they follow.
 */
#include "content/render_scenes/PreviewStudio.h"
#include "content/render_scenes/RenderScenes.h"
#include "content/ui/NotEnoughMoneyScreenUILayout.h"
#include "content/ui/UpgradeScreenUILayout.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/level/GameLayers.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/render_scenes/PitStopRenderScene.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/screens/NotEnoughMoneyScreenUI.h"
#include "src/screens/PrizeBuble.h"
#include "src/screens/SpecUpgradePanel.h"
#include "src/screens/UpgradePrizePanel.h"
#include "src/screens/UpgradeScreenUI.h"
#include "src/ui/UIWindowDefaultAnimation.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"
#include "src/widgets/PlayerExperienceIndicator.h"
#include "src/widgets/ProgressStickBar.h"
#include "src/widgets/RectProgressBar.h"
#include "src/widgets/RewardedButton.h"
#include "tests/src/screens/ScreensFixture.h"
#include "tests/support/FakeAdProvider.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::ProgressStickItem;
using UI::UpgradeScreenUI;
using UI::UpgradeScreen::PrizeBuble;
using UI::UpgradeScreen::SpecUpgradePanel;
using PrizeType = CarUpgradePrize::PrizeType;

// Both waits run 0.1 s past the window's own animation, so the shown or hidden state is settled
// when it is checked.
constexpr float PastShowing = UI::UIWindowDefaultAnimation::ShowingDuration + 0.1f;
constexpr float PastHiding = UI::UIWindowDefaultAnimation::HidingDuration + 0.1f;
constexpr int CarId = 1;

// A tier whose handling has `handling` stages and whose top speed and acceleration have the given prices.
json PricedTier(int handling, std::vector<int> speedCosts, std::vector<int> accelerationCosts, json prizes = json::array()) {
    // There is one more stage than there are prices, because stage 0 comes without buying: {50,
    // 60} makes 3 stages, levels 0 to 2. The count is taken before the vectors are moved away
    // below.
    const int speed = static_cast<int>(speedCosts.size()) + 1;
    const int acceleration = static_cast<int>(accelerationCosts.size()) + 1;
    return {{"carAssetName", "Body"},
            {"HandlingUpgradeValues", Stages(handling)},
            {"MaxSpeedUpgradeValues", Stages(speed, std::move(speedCosts))},
            {"AccelerationUpgradeValues", Stages(acceleration, std::move(accelerationCosts))},
            {"UpgradePrizes", std::move(prizes)}};
}

class UpgradeScreenUITest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Layer names and collision settings are static engine state, which is why TearDown resets
        // them.
        GameLayers::Register();
        Content::RenderScenes::RegisterAll();
        // Tier 1: handling 0..1, top speed 0..2 at 50 and 60, acceleration 0..2 at 10 and 20, a car at its end
        // (cell 5). Tier 2, the last: 0..2 each, at 10 and 20.
        WriteBank("Data/CarsBank", "cars",
                  {CarItem(CarId, {PricedTier(2, {50, 60}, {10, 20}, json::array({Prize(1, true, 1)})),
                                   PricedTier(3, {10, 20}, {10, 20})})});
        // The money popup is built as well, because the upgrade screen opens it when a price
        // cannot be paid.
        Content::BuildUpgradeScreenUI(windowsLayer);
        Content::BuildNotEnoughMoneyScreenUI(windowsLayer);
        MakeController();
        window = controller->GetWindow<UpgradeScreenUI>();
        ASSERT_NE(window, nullptr);
        The::EventManager().CarTierLevelUpgraded.Subscribe([this](int, int) { ++tierSteps; });
        The::EventManager().WorldCameraRenderRequested.Subscribe([this](bool on) { worldCamera.push_back(on); });
    }
    void TearDown() override {
        // The base fixture cleans up first and the static layer state is reset after it, so that
        // nothing of it carries over into the next case.
        ScreensFixture::TearDown();
        Engine::LayerMask::ResetNames();
        Engine::Physics::ResetLayerCollisions();
    }

    void SetCurrency(int amount) {
        // Only the difference is booked, through the profile's normal income and spending: going
        // from 15 to 1000 adds 985, and an equal amount books nothing.
        const int have = Profile().CurrencyAmount();
        if (amount > have) Profile().AddCurrency(amount - have, ECurrencyIncomeSource::LevelCompletion);
        if (amount < have) Profile().SpendCurrency(have - amount, ECurrencyOutcomeSource::CarUpgrade);
    }
    // Sets the levels of the car's current tier directly, without charging for them. On the first
    // tier the last levels are 1, 2 and 2, so a sum of 5 completes it.
    static void SetLevels(int handling, int speed, int acceleration) {
        UpgradeCarHelper::SetSpecLevelCurrent(CarId, Spec::Handling, handling);
        UpgradeCarHelper::SetSpecLevelCurrent(CarId, Spec::TopSpeed, speed);
        UpgradeCarHelper::SetSpecLevelCurrent(CarId, Spec::Acceleration, acceleration);
    }
    // The screen opened for the car as the level does, shown and with its pit stop loaded.
    // again: the window was the current screen before.
    void Open(bool again = false) {
        auto parameters = std::make_shared<UpgradeScreenUI::Parameters>();
        parameters->carId = CarId;
        parameters->onFinish = [this] { ++finishes; };
        controller->ChangeScreenUITo<UpgradeScreenUI>(parameters, again);
        // The same wait covers the pit stop, which must have loaded by the time the window is
        // shown.
        RunSeconds(PastShowing);
        ASSERT_TRUE(window->IsShowed());
        ASSERT_NE(PitStop(), nullptr) << "the pit stop did not load";
    }
    PitStopRenderScene* PitStop() const {
        // Gives null both when there is no loader and when the current scene is of another type;
        // Open turns that into a failure.
        return window->pitStopSceneLoader ? dynamic_cast<PitStopRenderScene*>(window->pitStopSceneLoader->CurrentRenderScene())
                                          : nullptr;
    }
    const UpgradeScreenUI::SpecViewsPair& Pair(Spec spec) const {
        for (const auto& pair : window->specPanelPairs)
            if (pair.Spec == spec) return pair;
        // Throwing lets callers use the result as a reference, and a missing panel fails the case
        // with the name of its stat.
        throw std::runtime_error("no panel for " + ToString(spec));
    }
    SpecUpgradePanel& Panel(Spec spec) const { return *Pair(spec).Panel; }
    // Skips inactive cells, because a bar keeps the cells of an earlier, longer row and just hides
    // them.
    static std::vector<ProgressStickItem::State> ShownCells(const UI::ProgressStickBar& bar) {
        std::vector<ProgressStickItem::State> states;
        for (const auto& cell : bar.SpawnedItems())
            if (cell && cell->gameObject()->activeSelf()) states.push_back(cell->CurrentState());
        return states;
    }
    bool NoMoneyPopupShown() const { return controller->GetWindow<UI::NotEnoughMoneyScreenUI>()->IsActive(); }
    // Reads the first label of the list; at() throws on an empty list instead of reading past its
    // end.
    std::string TextOf(const std::vector<Engine::Ref<Engine::Text>>& labels) const { return labels.at(0)->text(); }
    // Frames until the window is back after a tier step, noting whether it was ever hidden meanwhile.
    bool RunThroughTierStep() {
        bool wasHidden = false;
        // Stops at the first frame where the window is shown again after having been hidden, or
        // after 300 frames. A true result says only that it was hidden at some point, so a caller
        // that needs it back has to check IsShowed as well.
        for (int frame = 0; frame < 300 && !(wasHidden && window->IsShowed()); ++frame) {
            RunFrames(1);
            wasHidden = wasHidden || !window->IsActive();
        }
        return wasHidden;
    }

    UpgradeScreenUI* window = nullptr;
    int finishes = 0;
    int tierSteps = 0;
    // Each request to switch the world camera on or off, in order, so a case can check the
    // sequence and not just the last state.
    std::vector<bool> worldCamera;
};

TEST_F(UpgradeScreenUITest, EachStatPanelShowsWhetherItsNextLevelIsAtMaxAffordableOrTooDear) {
    // Handling stands at its last level and the other two at 0. With 15 in hand, 50 is out of
    // reach and 10 is not, which puts the three panels into three different states.
    SetLevels(1, 0, 0);
    SetCurrency(15);
    Open();
    using S = ProgressStickItem::State;
    struct Case {
        Spec spec;
        SpecUpgradePanel::State state;
        std::vector<S> cells;
        bool priced;
    };
    for (const Case& c : std::vector<Case>{
             // At its last level: full, locked, no price, nothing to tap.
             {Spec::Handling, SpecUpgradePanel::State::Max, {S::Lock}, false},
             // 50 with 15 in hand: greyed, nothing highlighted.
             {Spec::TopSpeed, SpecUpgradePanel::State::Inactive, {S::Empty, S::Empty}, true},
             // 10 with 15 in hand: the next cell lights up.
             {Spec::Acceleration, SpecUpgradePanel::State::Active, {S::Highlight, S::Empty}, true},
         }) {
        SCOPED_TRACE(ToString(c.spec));
        SpecUpgradePanel& panel = Panel(c.spec);
        EXPECT_EQ(panel.CurrentState(), c.state);
        // A bar has one cell for each level that can be bought: handling's 2 stages give 1 cell,
        // top speed's 3 stages give 2.
        EXPECT_EQ(ShownCells(*panel.Bar()), c.cells);
        // A price goes with either the active or the inactive look; the maximum look replaces
        // both, so exactly one side of this pair of checks holds.
        EXPECT_EQ(panel.activeState[0]->gameObject()->activeInHierarchy() || panel.inactiveState[0]->gameObject()->activeInHierarchy(),
                  c.priced);
        EXPECT_EQ(panel.maxState[0]->gameObject()->activeInHierarchy(), !c.priced);
        EXPECT_EQ(panel.HasClickCallback(), c.priced);
    }
    EXPECT_EQ(Panel(Spec::TopSpeed).costTxts[0]->text(), "50");
    EXPECT_EQ(Panel(Spec::Acceleration).costTxts[0]->text(), "10");
}

TEST_F(UpgradeScreenUITest, TappingAStatAtItsLastLevelNeitherBuysNorCallsItALackOfMoney) {
    SetLevels(1, 0, 0);
    // Plenty of money, so a popup here could come only from mistaking the last level for a price
    // that cannot be paid.
    SetCurrency(1000);
    Open();
    TapOn(window, "UpgradeHandling");
    RunSeconds(0.5f);
    EXPECT_FALSE(NoMoneyPopupShown());
    EXPECT_EQ(Profile().CurrencyAmount(), 1000);
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelCurrent(CarId, Spec::Handling), 1);
}

TEST_F(UpgradeScreenUITest, TooLittleMoneyOpensTheNoMoneyPopupAndChangesNothing) {
    SetCurrency(15);
    Open();
    // The next top speed level costs 50 and there are 15 in hand. The refusal must leave the
    // balance, the level and the screen behind the popup as they were.
    TapOn(window, "UpgradeTopSpeed");
    RunSeconds(PastShowing);
    EXPECT_TRUE(NoMoneyPopupShown());
    EXPECT_EQ(Profile().CurrencyAmount(), 15);
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelCurrent(CarId, Spec::TopSpeed), 0);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(window->IsShowed());
}

TEST_F(UpgradeScreenUITest, AnUpgradeShowsTheNewLevelAndValueAndItsPriceComesOffTheBalance) {
    SetCurrency(100);
    Open();
    TapOn(window, "UpgradeAcceleration");
    // Long enough for the value text and the bars to reach their end values; the checks below read
    // settled widgets.
    RunSeconds(1.2f);
    EXPECT_EQ(Profile().CurrencyAmount(), 90);
    EXPECT_EQ(UpgradeCarHelper::GetSpecLevelCurrent(CarId, Spec::Acceleration), 1);
    using S = ProgressStickItem::State;
    EXPECT_EQ(ShownCells(*Panel(Spec::Acceleration).Bar()), (std::vector<S>{S::Fill, S::Highlight}));
    // One level of five: the car's row has its first cell bought and the next one lit.
    EXPECT_EQ(ShownCells(*window->carProgress), (std::vector<S>{S::Fill, S::Highlight, S::Empty, S::Empty, S::Empty}));
    const auto& pair = Pair(Spec::Acceleration);
    EXPECT_EQ(pair.ValueText->text(), "10");
    EXPECT_EQ(pair.ValueDeltaText->text(), "+10");
    // Best acceleration of any car is 20: at 10, the next level's 20 shows behind the fill.
    EXPECT_NEAR(pair.ValueBar->Value(), 0.5f, 1e-3f);
    EXPECT_NEAR(pair.ValueBar->ValueHighlight(), 1.0f, 1e-3f);
    EXPECT_TRUE(window->IsShowed());
}

TEST_F(UpgradeScreenUITest, AStatWhoseBestValueIsZeroShowsAnEmptyBarInsteadOfDividingByZero) {
    // Handling has the one stage of value 0 on every tier.
    WriteBank("Data/CarsBank", "cars", {CarItem(CarId, {PricedTier(1, {50}, {10}), PricedTier(1, {10}, {10})})});
    // The bank is replaced after SetUp but before the screen opens, so the screen shows the new
    // tiers.
    Open();
    RunSeconds(1.2f);
    const auto& pair = Pair(Spec::Handling);
    // Compared exactly, because a division of zero by zero would give NaN, which is equal to
    // nothing and so fails here.
    EXPECT_EQ(pair.ValueBar->Value(), 0.0f);
    EXPECT_EQ(pair.ValueBar->ValueHighlight(), 0.0f);
    EXPECT_EQ(pair.ValueText->text(), "0");
}

TEST_F(UpgradeScreenUITest, CompletingATierPlaysThePitStopStepBetweenHidingAndShowingAndPaysItsPrizeOnce) {
    // Four of the tier's five levels are bought. The missing acceleration level costs 20, so one
    // tap completes the tier and leaves 80 of the 100.
    SetLevels(1, 2, 1);
    SetCurrency(100);
    Open();
    ASSERT_EQ(window->prizePanel->SpawnedBubles().size(), 1u);
    int prizeEffects = 0;
    window->prizePanel->SpawnedBubles()[0]->onDestroy.Subscribe([&prizeEffects] { ++prizeEffects; });
    // A Ref to the bubble's object, taken before the panel drops the bubble from its list. It
    // turns empty once the object is destroyed, and the check after the step relies on that.
    const Engine::Ref<Engine::GameObject> bubble = window->prizePanel->SpawnedBubles()[0]->gameObject();
    EXPECT_EQ(TextOf(window->currentCarTierTxt), "1");
    EXPECT_EQ(TextOf(window->nextCarTierTxt), "2");

    TapOn(window, "UpgradeAcceleration");
    EXPECT_TRUE(RunThroughTierStep()) << "the window stayed up through the tier step";
    ASSERT_TRUE(window->IsShowed());
    EXPECT_EQ(tierSteps, 1);
    EXPECT_EQ(prizeEffects, 1);
    // The tier index starts at 0 while the label starts at 1, so index 1 appears as 2 on the
    // screen.
    EXPECT_EQ(UpgradeCarHelper::GetCarTierLevelCurrent(CarId), 1);
    // A new tier starts with all its levels at 0.
    EXPECT_EQ(UpgradeCarHelper::GetAllSpecLevelSumCurrent(CarId), 0);
    EXPECT_EQ(Profile().CurrencyAmount(), 80);
    // The second tier is the last: nothing comes after it.
    EXPECT_EQ(TextOf(window->currentCarTierTxt), "2");
    EXPECT_EQ(TextOf(window->nextCarTierTxt), UpgradeScreenUI::MaxTierText);
    EXPECT_TRUE(window->prizePanel->SpawnedBubles().empty());
    // The bubble outlives the list entry by a delay, so its object is checked only after this
    // further wait.
    RunSeconds(1.5f);
    EXPECT_FALSE(bubble) << "the paid prize's bubble outlived its delay";
    EXPECT_EQ(finishes, 0);
    // The car parked back where it stands.
    const Engine::Vector3 parked = PitStop()->CurrentCar()->transform()->localPosition();
    EXPECT_NEAR(parked.y, Content::PreviewStudio::CarPivotHeight(), 1e-4f);
    EXPECT_NEAR(parked.z, 0.0f, 1e-4f);
}

TEST_F(UpgradeScreenUITest, TheLastLevelOfTheLastTierClosesTheScreenAndTurnsTheWorldCameraBackOn) {
    // Index 1 is the second and last tier. Its last levels are 2, 2 and 2, so the levels set next
    // leave just one acceleration step, for 20.
    Profile().CarUpgradeData().GetCarUpgradeState(CarId).SetCarTier(1);
    SetLevels(2, 2, 1);
    SetCurrency(100);
    Open();
    // Opening has switched the world camera off, once.
    ASSERT_EQ(worldCamera, std::vector<bool>{false});
    TapOn(window, "UpgradeAcceleration");
    // The finish is reported with the purchase itself, before the hiding animation has run.
    EXPECT_EQ(finishes, 1);
    RunSeconds(PastHiding);
    EXPECT_TRUE(UpgradeCarHelper::IsCarFullUpgraded(CarId));
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(window->pitStopView->activeSelf());
    EXPECT_EQ(worldCamera, (std::vector<bool>{false, true}));
    // A tap that reaches the close button meanwhile does not hand over twice.
    window->Finish();
    EXPECT_EQ(finishes, 1);
}

TEST_F(UpgradeScreenUITest, TwoRewardedAdvertisementsPerOpeningThenTheButtonHides) {
    ScopedFakeAds fake;
    int offers = 0;
    // Counts how often the offer is announced: once for the opening, and not again when the button
    // comes back after the first advertisement.
    The::EventManager().RewardedAdOfferPresented.Subscribe([&offers](EAdPlacementType) { ++offers; });
    Open();
    ASSERT_TRUE(window->rewardBtn->IsOffered());
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(window->rewardCurrencyTxt->text(), "300");
    // Closed early: nothing.
    TapOn(window, "RewardedButton");
    ASSERT_TRUE(fake.ads->Finish(false));
    EXPECT_EQ(Profile().CurrencyAmount(), 0);
    for (int watched = 1; watched <= 2; ++watched) {
        SCOPED_TRACE(watched);
        TapOn(window, "RewardedButton");
        ASSERT_TRUE(fake.ads->Finish(true));
        EXPECT_EQ(Profile().CurrencyAmount(), 300 * watched);
        // The button stays after the first watched advertisement and goes after the second. The
        // one closed early did not use up a turn.
        EXPECT_EQ(window->rewardBtn->IsOffered(), watched < 2);
        // The balance has risen already; the label follows with an animation, so it is read only
        // after this wait.
        RunSeconds(1.5f);
        EXPECT_EQ(window->currencyIndicator->currencyLabel->text(), std::to_string(300 * watched));
    }
    EXPECT_EQ(offers, 1);
}

TEST_F(UpgradeScreenUITest, AfterATierStepTheAdvertisementCountGoesOnAndClosingStopsFollowingTheBalance) {
    ScopedFakeAds fake;
    // No money is set here: the 300 from the first advertisement pays the 20 for the step that
    // completes the tier.
    SetLevels(1, 2, 1);
    Open();
    TapOn(window, "RewardedButton");
    ASSERT_TRUE(fake.ads->Finish(true));
    RunSeconds(1.5f);
    TapOn(window, "UpgradeAcceleration");
    ASSERT_TRUE(RunThroughTierStep());
    // The window was hidden and shown again for the tier step, yet that must not count as a new
    // opening: the one use so far is kept, so one more watched advertisement hides the button.
    EXPECT_EQ(window->CurrentRewardedUseCount(), 1);
    ASSERT_TRUE(window->rewardBtn->IsOffered());
    TapOn(window, "RewardedButton");
    ASSERT_TRUE(fake.ads->Finish(true));
    EXPECT_FALSE(window->rewardBtn->IsOffered()) << "the tier step started the count again";

    // Too dear now, and once closed the panel no longer follows the balance.
    SetCurrency(0);
    // The second tier's first top speed level costs 10, so a balance of 0 makes the panel
    // inactive.
    ASSERT_EQ(Panel(Spec::TopSpeed).CurrentState(), SpecUpgradePanel::State::Inactive);
    TapOn(window, "CloseButton");
    RunSeconds(PastHiding);
    ASSERT_FALSE(window->IsActive());
    // Far more than the price of 10: a panel still listening to the balance would become active
    // now.
    SetCurrency(1000);
    EXPECT_EQ(Panel(Spec::TopSpeed).CurrentState(), SpecUpgradePanel::State::Inactive) << "still subscribed after closing";

    // A fresh opening starts the count again.
    Open(true);
    EXPECT_EQ(window->CurrentRewardedUseCount(), 0);
    EXPECT_TRUE(window->rewardBtn->IsOffered());
}

TEST_F(UpgradeScreenUITest, SpawnPrizesReversesTheListAndPutsEachBubbleOverItsCellOfTheRowsLength) {
    Open();
    UI::ProgressStickBar& row = *window->carProgress;
    // A longer row before leaves hidden cells past the end of this one.
    row.SetValue(0, 8);
    // Leaves five cells in use and three hidden behind them. A position counted over all spawned
    // cells would put the last-stage prize over cell 8 instead of 5.
    row.SetValue(0, 5);
    // The three ways to place a prize on a row of five: cell 2 by its number, the last cell
    // because the flag is true although the number says 1, and cell 9, which does not exist and is
    // logged and left out.
    std::vector<CarUpgradePrize> prizes = {{PrizeType::Car, 1, false, 2}, {PrizeType::XP, 7, true, 1}, {PrizeType::Car, 1, false, 9}};
    // Copied beforehand, because SpawnPrizes reverses the caller's list in place.
    std::vector<CarUpgradePrize> reversed(prizes.rbegin(), prizes.rend());
    window->prizePanel->SpawnPrizes(&row, prizes, 5);
    EXPECT_EQ(prizes, reversed);
    EXPECT_TRUE(log->Contains("no cell 9"));
    const auto& bubbles = window->prizePanel->SpawnedBubles();
    ASSERT_EQ(bubbles.size(), 2u);
    // In the reversed order: the last-stage prize over cell 5, then the one over cell 2.
    for (const auto& [bubble, cell, amount] : std::vector<std::tuple<PrizeBuble*, int, std::string>>{
             {bubbles[0].Get(), 5, "7"}, {bubbles[1].Get(), 2, "1"}}) {
        SCOPED_TRACE(cell);
        const auto* bubbleRect = bubble->gameObject()->GetComponent<Engine::RectTransform>();
        EXPECT_EQ(bubbleRect->parent(), window->prizePanel->parent.Get());
        // Cells are numbered from 1 and stored from 0. Only the horizontal centre is compared,
        // within half a unit, so the height of the bubble above the row is free.
        EXPECT_NEAR(CentreOf(bubbleRect).x, CentreOf(row.SpawnedItems()[static_cast<size_t>(cell - 1)]->gameObject()->GetComponent<Engine::RectTransform>()).x, 0.5f);
        EXPECT_EQ(bubble->valueTxt->text(), amount);
    }
}

// Experience prizes are paid by the level's rules elsewhere; the screen's routine flies them in.
TEST_F(UpgradeScreenUITest, AnExperiencePrizeOf40Flies40IconsAndALeagueItUnlocksIsWaitedFor) {
    Open();
    Action<> closePopup;
    // Takes the place of the real popup and keeps the closing callback, which lets the case decide
    // when the popup closes.
    window->showLeagueUnlockPopup = [&closePopup](Action<> onClosed) { closePopup = onClosed; };
    const CarUpgradePrize prize{PrizeType::XP, 40, false, 1};
    // Read before the prize is claimed, since the routine needs the old index to tell that a
    // league was unlocked.
    const int leagueBefore = LeaguesHelper::MaxUnlockedLeagueIndex();
    // This pays the experience; the routine started below shows it.
    UpgradeCarHelper::ClaimUpgradePrize(prize);
    ASSERT_GT(LeaguesHelper::MaxUnlockedLeagueIndex(), leagueBefore) << "40 experience should open the league costing 10";
    bool ended = false;
    // The lambda captures nothing and gets everything as arguments, because a coroutine keeps its
    // parameters but not the temporary lambda it was started from. The flag is a reference to a
    // local, so the case must stay until the routine ends.
    window->StartCoroutine([](UpgradeScreenUI* w, CarUpgradePrize p, int before, bool& done) -> Engine::Routine {
        co_await w->ExperienceRoutine(p, nullptr, before);
        done = true;
    }(window, prize, leagueBefore, ended));
    RunFrames(1);
    int icons = 0;
    Engine::Transform* flights = window->xpAnimator->targetObject.Get();
    // Counts only the children whose name starts with Image_, so other objects below the same
    // parent do not distort the number.
    for (int i = 0; i < flights->childCount(); ++i)
        if (flights->GetChild(i)->gameObject()->name().rfind("Image_", 0) == 0) ++icons;
    EXPECT_EQ(icons, 40);
    // On while the icons are in the air; the check after the flight expects it off again.
    EXPECT_TRUE(window->xpIndicator->ManualUpdateMode());
    RunSeconds(3.0f);
    // Holds a callback only if the routine has asked for the popup; calling an empty one would
    // fail less clearly.
    ASSERT_TRUE(closePopup) << "no road-map popup for the new league";
    EXPECT_FALSE(window->xpIndicator->ManualUpdateMode());
    EXPECT_FALSE(ended) << "the routine went on before the popup was closed";
    closePopup();
    // The routine resumes in a later frame after the callback, not inside the call.
    RunFrames(2);
    EXPECT_TRUE(ended);
}

TEST_F(UpgradeScreenUITest, EveryUpgradeIsInTheStoredProfileWhenTheScreenCloses) {
    // The purchases cost 10, 20 and 50, so 20 is left.
    SetCurrency(100);
    Open();
    TapOn(window, "UpgradeAcceleration");
    // Lets one purchase play out before the next tap.
    RunSeconds(0.6f);
    TapOn(window, "UpgradeAcceleration");
    RunSeconds(0.6f);
    TapOn(window, "UpgradeTopSpeed");
    RunSeconds(0.6f);
    TapOn(window, "CloseButton");
    RunSeconds(PastHiding);
    ASSERT_EQ(finishes, 1);
    // Reads the file on disk and not the profile in memory, since only the file shows that the
    // upgrades were stored.
    std::ifstream file(dataDir / "prefs.json");
    ASSERT_TRUE(file) << "no prefs.json";
    const json prefs = json::parse(file);
    std::string stored;
    for (const auto& [key, value] : prefs.items()) {
        // Accepts the profile under any key that contains the profile's name, either as text or as
        // an object that is turned back into text.
        if (key.find(PlayerProfile::PrefsKey) != std::string::npos) stored = value.is_string() ? value.get<std::string>() : value.dump();
        // Also accepts it one level deeper, inside an object that holds the key. If neither form
        // is found, stored stays empty and the assertion below prints the whole file.
        if (value.is_object() && value.contains(PlayerProfile::PrefsKey)) stored = value[PlayerProfile::PrefsKey].get<std::string>();
    }
    ASSERT_FALSE(stored.empty()) << prefs.dump();
    // Parsed a second time because the profile is itself JSON text kept as a value in the outer
    // JSON.
    const json profile = json::parse(stored);
    const json& states = profile["carUpgradeData"]["carUpgradeStates"];
    // One car was upgraded, so one state is expected, however many purchases were made.
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["carId"], CarId);
    EXPECT_EQ(states[0]["accelerationLevel"], 2);
    EXPECT_EQ(states[0]["maxSpeedLevel"], 1);
    EXPECT_EQ(states[0]["weightLevel"], 0);
    EXPECT_EQ(profile["m_CurrencyAmount"], 100 - 10 - 20 - 50);
}

} // namespace
} // namespace Tarvo::Velorun::Testing
