/*
 * Plays the cars offer as a player would: looks at the showroom, buys, fails to buy, skips and
 * watches advertisements, then checks the windows, the profile and the saved file. Offer sets an
 * exact balance and shows the window, and the fixture gathers finish calls, camera requests and
 * presented advertisement offers for the tests to compare. The unlock and no-money windows open
 * over the offer, which remains the current screen under the popup, so their buttons are tapped
 * through TapOn. Most closings are asked for twice, to prove that the offer ends once.
 */
#include "content/cars/CarBodies.h"
#include "content/cars/CarPrefabs.h"
#include "content/render_scenes/RenderScenes.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/cars/CarActor.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/level/GameLayers.h"
#include "src/progression/CarBank.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/ShopRenderScene.h"
#include "src/render_scenes/SingleObjectRenderScene.h"
#include "src/screens/CarUnlockScreenUI.h"
#include "src/screens/CarsOfferScreenUI.h"
#include "src/screens/NotEnoughMoneyScreenUI.h"
#include "src/screens/ShopItem.h"
#include "tests/content/ui/ResultWindowsFixture.h"
#include "tests/support/FakeAdProvider.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace ResultWindowsTest {
namespace {

using Tarvo::The;
using Tarvo::Velorun::CarVisualConfigurator;
using Tarvo::Velorun::EAdPlacementType;
using Tarvo::Velorun::GameLayers;
using Tarvo::Velorun::PlayerProfile;
using Tarvo::Velorun::UI::CarsOfferScreenUI;
using Tarvo::Velorun::UI::CarUnlockScreenUI;
using Tarvo::Velorun::UI::NotEnoughMoneyScreenUI;
using Tarvo::Velorun::UI::UIWindowDefaultAnimation;

// The first two locked cars of the shipped catalogue, as the level offers them to a new player.
constexpr int Dart = 2;
// Has to equal the catalogue's price for Dart: the tests hold one coin less, exactly this or 100
// more, and expect a refusal, a purchase or 100 left over.
constexpr int DartCost = 900;
constexpr int Comet = 3;

// The game's windows with the cars and the menu stages registered, and an offer of Dart and Comet to
// show. Every request to the game's camera is noted.
class CarsOfferScreenUITest : public ResultWindowsFixture {
protected:
    void SetUp() override {
        ResultWindowsFixture::SetUp();
        GameLayers::Register();
        Tarvo::Velorun::Content::CarBodies::RegisterAll();
        Tarvo::Velorun::Content::CarPrefabs::RegisterAll();
        Tarvo::Velorun::Content::RenderScenes::RegisterAll();
        // Noted in order, so a test can compare the whole history: false when the world stops
        // drawing, true when it starts again.
        The::EventManager().WorldCameraRenderRequested.Subscribe([this](bool on) { cameraRequests.push_back(on); });
        The::EventManager().RewardedAdOfferPresented.Subscribe([this](EAdPlacementType p) { offersPresented.push_back(p); });
    }
    void TearDown() override {
        ResultWindowsFixture::TearDown();
        // Layer names and collision pairs are engine-wide state that outlives the fixture, so they
        // are put back for the tests that follow.
        Engine::LayerMask::ResetNames();
        Engine::Physics::ResetLayerCollisions();
    }

    // The offer as the current screen, shown and with its showroom in, for a player holding `balance`.
    // Once it has been current, only a change asked to show it again brings it back.
    CarsOfferScreenUI* Offer(int balance, bool again = false) {
        // Empties the purse before filling it, so the balance is exact whatever earlier purchases
        // or rewards left there. Zero amounts are neither spent nor added.
        PlayerProfile* profile = PlayerProfile::Current();
        if (profile->CurrencyAmount() > 0) profile->SpendCurrency(profile->CurrencyAmount(), {});
        if (balance > 0) profile->AddCurrency(balance, {});
        auto parameters = std::make_shared<CarsOfferScreenUI::Parameters>();
        parameters->offeredCars = {Dart, Comet};
        // Every showing adds to the same counter, so it covers the whole test and not just the
        // latest offer.
        parameters->onFinish = [this] { ++finished; };
        CarsOfferScreenUI* window = ShowScreen<CarsOfferScreenUI>(parameters, again);
        // Two frames for the showroom and the grid to be in place before a test looks at them.
        RunFrames(2);
        return window;
    }

    template <class Window>
    Window* WindowOf() const { return controller->GetWindow<Window>(); }

    // A tap on the named object of a window that need not be the current screen.
    void TapOn(const Tarvo::Velorun::UI::UIWindowBase* window, const std::string& name) {
        // The cast takes for granted that the named object is a UI one; a name that is not found
        // stays null and stops at the check below.
        auto* target = static_cast<Engine::RectTransform*>(FindUnder(window->transform(), name));
        ASSERT_NE(target, nullptr) << name;
        Engine::Vector3 corners[4];
        target->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        finger.Press({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        // Press and release fall in separate frames, so the UI sees the finger down before it sees
        // it lifted.
        RunFrames(1);
        finger.Release();
        RunFrames(1);
    }

    std::string TextOf(const Tarvo::Velorun::UI::UIWindowBase* window, const std::string& name) const {
        Engine::Transform* found = FindUnder(window->transform(), name);
        // The text may sit on a child of the named object. A missing object gives a marker that
        // fails the comparison readably instead of a null access.
        return found ? found->gameObject()->GetComponentInChildren<Engine::Text>()->text() : "<none>";
    }

    // The profile as prefs.json holds it.
    nlohmann::json SavedProfile() const {
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // is not an object and so ends in an empty result on the next check.
        std::ifstream file(dataDir / "prefs.json");
        const auto prefs = nlohmann::json::parse(file, nullptr, false);
        if (!prefs.is_object() || !prefs.contains("PlayerProfile")) return {};
        // The profile is stored as a string that itself holds JSON, hence the second parse.
        return nlohmann::json::parse(prefs["PlayerProfile"].get<std::string>(), nullptr, false);
    }
    static bool Owns(int carId) { return PlayerProfile::Current()->CarDatas().IsReceived(carId); }

    // Read from the game's parameters, so the expected sums follow a change of the reward.
    static int RewardedCoins() { return Tarvo::Velorun::RewardsAndProgressionGameParameters::InstanceData().ShopRewardedCurrency; }

    int finished = 0;
    std::vector<bool> cameraRequests;
    std::vector<EAdPlacementType> offersPresented;
};

TEST_F(CarsOfferScreenUITest, EachOfferedCarHasItsPriceAndABuyButtonAndTheShowroomStandsThemInOrder) {
    // With no coins at all, the prices and the buy buttons must still be there.
    CarsOfferScreenUI* window = Offer(0);
    ASSERT_TRUE(window->IsShowed());
    EXPECT_NE(FindUnder(window->transform(), "Buy2"), nullptr);
    EXPECT_NE(FindUnder(window->transform(), "Buy3"), nullptr);
    const auto& items = window->gridList->SpawnedItems();
    ASSERT_EQ(items.size(), 2u);
    for (size_t i = 0; i < items.size(); ++i) {
        const Tarvo::Velorun::Car& car = *Tarvo::Velorun::CarBank::Instance().GetItemT(items[i]->ItemID());
        EXPECT_EQ(items[i]->costTxts.at(0)->text(), std::to_string(car.cost)) << i;
        // The icon is the base tier's (or the stand-in while it is missing), tinted as the bank says.
        EXPECT_NE(items[i]->iconImg->sprite(), nullptr) << i;
        EXPECT_EQ(items[i]->iconImg->color(), car.BaseTier().iconColor.ToColor()) << i;
    }
    // The grid keeps the order of the offered list, and the showroom below must stand its cars in
    // the same one.
    EXPECT_EQ(items[0]->ItemID(), Dart);
    EXPECT_EQ(items[1]->ItemID(), Comet);

    auto* showroom = dynamic_cast<Tarvo::Velorun::ShopRenderScene*>(window->shopSceneLoader->CurrentRenderScene());
    ASSERT_NE(showroom, nullptr) << "the offer's loader does not load the cars offer stage";
    EXPECT_EQ(showroom->cars.at(0)->carBody->name(), "Dart_T1");
    EXPECT_EQ(showroom->cars.at(1)->carBody->name(), "Comet_T1");
    EXPECT_TRUE(showroom->IsRenderEnabled());
    const auto* picture = FindUnder(window->transform(), "Showroom")->gameObject()->GetComponent<Engine::RawImage>();
    EXPECT_TRUE(picture->enabled());
    EXPECT_NE(picture->texture(), nullptr);
    EXPECT_EQ(cameraRequests, std::vector<bool>{false}) << "the world stops drawing behind a shown offer";

    // The coins change: the grid is built again, still of the offered cars only.
    PlayerProfile::Current()->AddCurrency(10, {});
    RunFrames(2);
    EXPECT_EQ(window->gridList->SpawnedItems().size(), 2u);
    // Counting the children too shows that the rebuilt grid removed its old items from the scene,
    // and did not merely drop them from its list.
    EXPECT_EQ(window->gridList->spawnPivot->childCount(), 2);

    Tap("SkipButton");
    Tap("SkipButton");
    // The hiding animation's length and a little more, so the checks see the window fully closed.
    RunSeconds(UIWindowDefaultAnimation::HidingDuration + 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(showroom->IsRenderEnabled());
    EXPECT_EQ(picture->texture(), nullptr) << "the texture goes with the window";
    // Exactly one stop and one restart: neither the rebuilt grid nor the second skip may ask
    // again.
    EXPECT_EQ(cameraRequests, (std::vector<bool>{false, true}));
}

TEST_F(CarsOfferScreenUITest, AShowroomThatDoesNotLoadLeavesTheCarsOfferedAndBuyable) {
    // Changed before the offer is shown, because the showing is what loads the stage.
    WindowOf<CarsOfferScreenUI>()->shopSceneLoader->Scene = {"RenderScenes/NoSuchStage", 0};
    // Exactly the price, which also proves that a balance equal to the cost is enough.
    CarsOfferScreenUI* window = Offer(DartCost);
    RunSeconds(0.5f);
    EXPECT_FALSE(log->errors.empty()) << "the missing stage is reported";
    EXPECT_EQ(window->gridList->SpawnedItems().size(), 2u);
    Tap("Buy2");
    EXPECT_TRUE(Owns(Dart));
}

TEST_F(CarsOfferScreenUITest, AFailedPurchaseShowsTheNoMoneyPopupLeavesTheOfferOpenAndChangesNothing) {
    CarsOfferScreenUI* window = Offer(DartCost - 1);
    // Taken once Offer has set the balance, so any later difference could only come from the
    // refused purchase.
    const nlohmann::json savedBefore = SavedProfile();
    Tap("Buy2");
    RunSeconds(UIWindowDefaultAnimation::ShowingDuration + 0.05f);

    auto* popup = WindowOf<NotEnoughMoneyScreenUI>();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(WindowOf<CarUnlockScreenUI>()->IsActive());
    // The popup opens without becoming the current screen, which is why it is closed with TapOn
    // further down.
    EXPECT_EQ(controller->CurrentUI(), window);
    EXPECT_TRUE(window->IsShowed());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), DartCost - 1);
    EXPECT_FALSE(Owns(Dart));
    EXPECT_EQ(SavedProfile(), savedBefore);

    // Closed, the popup leaves the offer as it was, ready for another try.
    TapOn(popup, "CloseButton");
    RunSeconds(UIWindowDefaultAnimation::HidingDuration + 0.1f);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(window->IsShowed());
    EXPECT_EQ(finished, 0);
    // The one missing coin: 899 + 1 = 900, and the same button now buys.
    PlayerProfile::Current()->AddCurrency(1, {});
    Tap("Buy2");
    EXPECT_TRUE(Owns(Dart));
}

TEST_F(CarsOfferScreenUITest, ASuccessfulPurchasePaysOncePresentsTheCarAndItsClosingEndsTheOffer) {
    // 1000 coins for a car of 900, so one payment leaves 100.
    CarsOfferScreenUI* window = Offer(DartCost + 100);
    Tap("Buy2");
    // Taps that reach the offer again before the presentation covers it buy nothing more.
    window->OnItemPurchaseClicked(Dart);
    // The other car is tried as well: a sale closes the whole offer, not only the item sold.
    window->OnItemPurchaseClicked(Comet);
    EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 100);
    EXPECT_TRUE(Owns(Dart));
    EXPECT_FALSE(Owns(Comet));
    // Every item is locked, including the car that was not bought.
    for (const auto& item : window->gridList->SpawnedItems()) EXPECT_FALSE(item->purchaseBtn->Interactable()) << item->ItemID();
    EXPECT_EQ(PlayerProfile::Current()->CarDatas().SelectedId(), Dart) << "a car bought is driven at once";
    // Read with no further frames run, so the purchase must already be on disk by the end of the
    // tap.
    const nlohmann::json saved = SavedProfile();
    EXPECT_EQ(saved["m_CurrencyAmount"], 100);
    // Searched as text, which works because dump() without an indent writes no spaces. The bought
    // car 2 follows car 1 in the list.
    EXPECT_NE(saved.dump().find("\"receivedIDs\":[1,2]"), std::string::npos) << saved.dump();

    auto* unlock = WindowOf<CarUnlockScreenUI>();
    RunSeconds(UIWindowDefaultAnimation::ShowingDuration + 0.05f);
    ASSERT_TRUE(unlock->IsShowed());
    EXPECT_FALSE(WindowOf<NotEnoughMoneyScreenUI>()->IsActive());
    EXPECT_EQ(TextOf(unlock, "CarName"), "Dart");
    EXPECT_EQ(finished, 0) << "the offer waits for the presentation";

    // The car stands on a stage of its own: a still copy of the player's car, Dart's base body, on the
    // garage's layer.
    auto* stage = dynamic_cast<Tarvo::Velorun::SingleObjectRenderScene*>(unlock->renderLoader->CurrentRenderScene());
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->IsRenderEnabled());
    Engine::GameObject* car = stage->SpawnedObject();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->GetComponentInChildren<CarVisualConfigurator>(true)->carBody->name(), "Dart_T1");
    EXPECT_EQ(car->layer(), GameLayers::GarageRender);
    for (auto* body : car->GetComponentsInChildren<Engine::Rigidbody>(true)) EXPECT_TRUE(body->isKinematic());
    auto* actor = car->GetComponentInChildren<Tarvo::Velorun::CarActor>(true);
    ASSERT_NE(actor, nullptr);
    EXPECT_FALSE(actor->enabled()) << "the copy must not drive";

    // Its stats as bars against the best car's, with the numbers beside them.
    RunSeconds(1.0f);
    for (const auto& pair : unlock->specPanel->specBars) {
        const int value = Tarvo::Velorun::UpgradeCarHelper::GetSpecValueCurrent(Dart, pair.spec);
        const int best = Tarvo::Velorun::UpgradeCarHelper::GetSpecValueMaxForAll(pair.spec);
        // A value below the best keeps the expected bar short of full, so a bar stuck at its end
        // cannot pass. A value of 30 against a best of 120 should fill 0.25.
        ASSERT_LT(value, best);
        EXPECT_NEAR(pair.ValueBar->Value(), static_cast<float>(value) / static_cast<float>(best), 0.01f);
        EXPECT_EQ(pair.ValueText->text(), std::to_string(value));
    }

    TapOn(unlock, "BackButton");
    // The second tap must not end the offer again: closing the presentation is what calls the
    // offer's finish.
    TapOn(unlock, "BackButton");
    RunSeconds(UIWindowDefaultAnimation::HidingDuration + 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(unlock->IsActive());
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(stage->IsRenderEnabled());
    EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 100);
}

TEST_F(CarsOfferScreenUITest, SkippingWhileTheNoMoneyPopupIsUpEndsTheOfferOnceAndTakesThePopupAlong) {
    CarsOfferScreenUI* window = Offer(0);
    // With an empty purse any buy button brings up the popup.
    Tap("Buy3");
    RunSeconds(UIWindowDefaultAnimation::ShowingDuration + 0.05f);
    auto* popup = WindowOf<NotEnoughMoneyScreenUI>();
    ASSERT_TRUE(popup->IsActive());

    // What the skip button does, twice: the popup covers the button itself.
    window->skipBtn->Clicked.Invoke();
    window->skipBtn->Clicked.Invoke();
    RunSeconds(UIWindowDefaultAnimation::HidingDuration + 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(popup->IsActive()) << "the popup would stay over the next screen";
    // The popup adds no camera request of its own, and the double skip restarts the world only
    // once.
    EXPECT_EQ(cameraRequests, (std::vector<bool>{false, true}));
}

TEST_F(CarsOfferScreenUITest, TwoRewardedAdvertisementsPayTwiceAndThenTheButtonHidesUntilTheNextShowing) {
    // In place before the offer is shown, since the showing settles whether the reward button
    // appears.
    Tarvo::Velorun::Testing::ScopedFakeAds fake;
    CarsOfferScreenUI* window = Offer(50);
    EXPECT_EQ(offersPresented, std::vector<EAdPlacementType>{EAdPlacementType::CarsOfferScreen});
    EXPECT_TRUE(window->rewardBtn->IsOffered());
    EXPECT_EQ(TextOf(window, "Amount"), std::to_string(RewardedCoins()));

    // Closed early: nothing.
    Tap("RewardedButton");
    // An advertisement closed early pays nothing and uses up none of the two views, so the button
    // stays.
    ASSERT_TRUE(fake.ads->Finish(false));
    EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 50);
    EXPECT_TRUE(window->rewardBtn->IsOffered());

    for (int watched = 1; watched <= 2; ++watched) {
        Tap("RewardedButton");
        ASSERT_TRUE(fake.ads->Finish(true)) << watched;
        // The profile is paid as soon as the advertisement ends, while the label on screen still
        // counts up and is compared only after the count's time has passed.
        EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 50 + watched * RewardedCoins()) << watched;
        // Still offered after the first view, gone after the second.
        EXPECT_EQ(window->rewardBtn->IsOffered(), watched < 2) << watched;
        RunSeconds(CarsOfferScreenUI::RewardCountSeconds + 0.1f);
        EXPECT_EQ(TextOf(window, "CurrencyLabel"), std::to_string(50 + watched * RewardedCoins())) << watched;
        EXPECT_FALSE(window->currencyIndicator->ManualUpdateMode()) << "the counter follows the profile again";
    }
    // Three openings: the one closed early and the two watched to the end.
    EXPECT_EQ(fake.ads->opened, (std::vector<std::string>(3, "dj_mfzs")));
    // A late answer past the limit pays nothing.
    window->OnRewardedAdWasViewed(true);
    // The button is bypassed here, so the limit has to hold in the handler itself and not just in
    // what is shown.
    EXPECT_EQ(PlayerProfile::Current()->CurrencyAmount(), 50 + 2 * RewardedCoins());

    // The next showing counts afresh.
    Tap("SkipButton");
    RunSeconds(UIWindowDefaultAnimation::HidingDuration + 0.1f);
    // Offer also sets the balance back to 50, dropping the coins earned in the first showing.
    window = Offer(50, true);
    EXPECT_TRUE(window->rewardBtn->IsOffered());
    EXPECT_EQ(window->CurrentRewardedUseCount(), 0);
    EXPECT_EQ(offersPresented.size(), 2u);

    // Without an advertisement ready the button does not show at all.
    Tap("SkipButton");
    RunSeconds(UIWindowDefaultAnimation::HidingDuration + 0.1f);
    // Switched off between showings, so that the next one starts with nothing to play.
    fake.ads->ready = false;
    window = Offer(50, true);
    EXPECT_FALSE(window->rewardBtn->IsOffered());
}

} // namespace
} // namespace ResultWindowsTest
