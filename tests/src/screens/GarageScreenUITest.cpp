/*
 * Taps through the garage as a player would and checks that the screen, the 3D preview, the
 * profile in memory and the profile on disk agree. Each test arranges what is received, chosen and
 * viewed before Build, because the opening page, the listed items and the scroll target follow
 * from it. Locked items may be tried on without changing the profile's choice, while owned ones
 * are chosen and stored. Timing matters too, since the selections are reset only when the opening
 * scroll has ended.
 */
#include "src/cars/CarVisualConfigurator.h"
#include "src/cars/PlayerCarActor.h"
#include "src/progression/UnlockedItemData.h"
#include "src/render_scenes/GarageCarPreview.h"
#include "src/screens/StartScreenUI.h"
#include "src/widgets/SwitchButtonsGroup.h"
#include "tests/src/screens/GarageFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Testing {
namespace {

using UI::GarageScreenUI;

class GarageScreenUITest : public GarageFixture {
protected:
    // On lists locked items as well as owned ones; off lists only what the profile has received.
    // It has to be called before Build.
    void ListEverything(bool on) { WriteParameters({{"CanUnlockInGarage", on}}); }

    // The shown car's front left wheel model, as the tire's template names it.
    std::string PreviewTire() const {
        const CarVisualConfigurator* car = garage->carPreview->carConfigurator();
        return car && car->tireForwardLeft ? car->tireForwardLeft->name() : "none";
    }
    static std::string WheelOf(int tireId) {
        // Tires 8 and 9 are the fixture's copies of 2 and 3, so they share their wheel models.
        return tireId == 2 || tireId == 8 ? "Slick" : tireId == 3 || tireId == 9 ? "Offroad" : "other";
    }
    // The tire record of the profile document in prefs.json; null when there is none.
    json StoredTires() const {
        // Parsing without exceptions gives a discarded value for a missing or broken file. That is
        // neither a string nor a container, so the visit finds nothing and null is returned.
        const json prefs = json::parse(std::ifstream(dataDir / "prefs.json"), nullptr, false);
        json found;
        // Walks the preferences without relying on a key: every string is tried as a JSON document
        // of its own, because the profile is stored as text inside the file. A std::function is
        // used so the lambda can call itself.
        const std::function<void(const json&)> visit = [&](const json& node) {
            if (node.is_string()) {
                const json inner = json::parse(node.get<std::string>(), nullptr, false);
                if (inner.is_object() && inner.contains("carTireDatas")) found = inner["carTireDatas"];
            } else if (node.is_structured()) {
                for (const json& child : node) visit(child);
            }
        };
        visit(prefs);
        return found;
    }
    // The item is dereferenced unchecked, so the id must be listed on that page.
    UI::GarageItem& Item(int page, int id) const { return *Grid(page).FindItem(id); }
    // Where the item's middle sits below the top of its grid's view, in canvas units.
    float DepthInView(int page, int id) const {
        const Engine::RectTransform* view = Grid(page).scroll->viewport();
        const Engine::Vector3 local = view->InverseTransformPoint(Item(page, id).transform()->position());
        // The local y is measured upwards from the pivot, so it is turned into a distance from the
        // top edge. For a view 800 high with its pivot at 0.5, an item at local y 100 sits 400 -
        // 100 = 300 below the top.
        return view->rect().height * (1.0f - view->pivot().y) - local.y;
    }
};

TEST_F(GarageScreenUITest, ALockedItemTappedIsShownSelectedButTheProfileKeepsItsChoice) {
    ListEverything(true);
    Build();
    Open();
    TapOn(garage, "TiresTab");
    ASSERT_TRUE(PageAt(GarageScreenUI::TIRE_PAGE).gameObject()->activeInHierarchy());
    // The case rests on tire 3 not being owned; if it were, the tap would choose it.
    ASSERT_FALSE(Profile().CarTireDatas().IsReceived(3));

    TapOn(garage, "Item3");
    EXPECT_EQ(garage->seletedTireID(), 3);
    EXPECT_TRUE(Item(GarageScreenUI::TIRE_PAGE, 3).IsSelected());
    EXPECT_FALSE(Item(GarageScreenUI::TIRE_PAGE, 1).IsSelected());
    EXPECT_EQ(PreviewTire(), WheelOf(3)) << "the preview wears it";
    EXPECT_EQ(Profile().CarTireDatas().selectedId, 1) << "not owned, not chosen";
    EXPECT_TRUE(Item(GarageScreenUI::TIRE_PAGE, 3).IsLocked());
    EXPECT_TRUE(Item(GarageScreenUI::TIRE_PAGE, 3).lockIndicator->gameObject()->activeSelf());
    EXPECT_TRUE(Item(GarageScreenUI::TIRE_PAGE, 1).IsApplied()) << "the owned choice stays marked";
    // Looking is recorded apart from choosing, so even a locked item counts as viewed once tapped.
    EXPECT_TRUE(Profile().CarTireDatas().IsViewed(3));

    // Tapping it again does nothing.
    int reported = 0;
    // The handler is replaced only after the first tap, so the counter sees just the repeated tap
    // and then the one on another item.
    PageAt(GarageScreenUI::TIRE_PAGE).OnSelect = [&reported](int) { ++reported; };
    const std::vector<int> viewed = Profile().CarTireDatas().viewedIDs;
    TapOn(garage, "Item3");
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(Profile().CarTireDatas().viewedIDs, viewed);
    EXPECT_TRUE(Item(GarageScreenUI::TIRE_PAGE, 3).IsSelected());
    TapOn(garage, "Item2");
    EXPECT_EQ(reported, 1) << "another item is still reported";
}

TEST_F(GarageScreenUITest, OpensOnTheFirstCategoryWithANewItemScrollsToItAndThenResetsEverySelection) {
    ListEverything(true);
    // Tire 8 and skin 3 are both received without having been viewed, so two categories compete to
    // be opened and the tire page must win.
    Profile().CarTireDatas().Receive(8);
    Profile().CarSkinDatas().Receive(3);
    // Owned and chosen but never looked at in the garage.
    ASSERT_TRUE(Profile().CarSkinDatas().TrySelect(3));
    Build();
    Open();

    EXPECT_TRUE(PageAt(GarageScreenUI::TIRE_PAGE).gameObject()->activeInHierarchy());
    for (int page : {GarageScreenUI::CAR_PAGE, GarageScreenUI::SKIN_PAGE, GarageScreenUI::NEON_PAGE})
        EXPECT_FALSE(PageAt(page).gameObject()->activeInHierarchy()) << page;
    EXPECT_EQ(garage->tabGroup->SelectionIndex(), GarageScreenUI::TIRE_PAGE);
    EXPECT_TRUE(garage->tabGroup->buttons.at(GarageScreenUI::TIRE_PAGE)->IsSelected());
    EXPECT_FALSE(garage->tabGroup->buttons.at(GarageScreenUI::CAR_PAGE)->IsSelected());
    // Open has waited only for the showing animation, so the scroll is still under way and the
    // skin is not yet the profile's choice of 3.
    EXPECT_EQ(garage->seletedSkinID(), 1) << "not reset before the scroll ends";
    EXPECT_GT(ContentY(GarageScreenUI::TIRE_PAGE), 0.0f) << "on its way";

    RunSeconds(GarageScreenUI::AutoScrollDuration);
    const Engine::RectTransform* view = Grid(GarageScreenUI::TIRE_PAGE).scroll->viewport();
    // In a view 800 high the item must lie 400 below the top, give or take one unit.
    EXPECT_NEAR(DepthInView(GarageScreenUI::TIRE_PAGE, 8), view->rect().height / 2.0f, 1.0f) << "in the middle of the view";
    EXPECT_EQ(garage->seletedCarID(), Profile().CarDatas().selectedId);
    EXPECT_EQ(garage->seletedTireID(), Profile().CarTireDatas().selectedId);
    EXPECT_EQ(garage->seletedSkinID(), 3);
    EXPECT_EQ(garage->seletedNeonID(), Profile().CarNeonDatas().selectedId);
    EXPECT_TRUE(Item(GarageScreenUI::TIRE_PAGE, 8).IsNew()) << "scrolled to, not chosen";
    // Resetting the selection to the profile's skin also marks that skin as viewed, while tire 8
    // stays new because it was only scrolled to.
    EXPECT_TRUE(Profile().CarSkinDatas().IsViewed(3));
}

TEST_F(GarageScreenUITest, AScrollTowardsAnItemPastTheEndStopsAtTheEdge) {
    ListEverything(true);
    Profile().CarTireDatas().Receive(12);
    Profile().CarSkinDatas().Receive(3);
    ASSERT_TRUE(Profile().CarSkinDatas().TrySelect(3));
    Build();
    // Open is not used here because its wait would blur the timing; the 0.6 s below count from the
    // screen change itself.
    controller->ChangeScreenUITo<GarageScreenUI>(nullptr, false);
    // The last row cannot come to the middle of the view: the glide ends well before its second.
    RunSeconds(0.6f);
    // The skin serves as the signal: it changes to the profile's 3 only once the scroll is over.
    EXPECT_EQ(garage->seletedSkinID(), 3) << "the scroll has ended";
    RunSeconds(GarageScreenUI::AutoScrollDuration);
    const Engine::ScrollRect& scroll = *Grid(GarageScreenUI::TIRE_PAGE).scroll;
    // The furthest the content can move: 1400 of content in a view of 800 leaves 600. The check
    // after it makes sure the grid really overflows, as with no overflow the edge would be zero
    // and prove nothing.
    const float limit = scroll.content()->rect().height - scroll.viewport()->rect().height;
    ASSERT_GT(limit, 0.0f);
    EXPECT_NEAR(ContentY(GarageScreenUI::TIRE_PAGE), limit, 1.0f) << "held at the end, not at the item";
}

TEST_F(GarageScreenUITest, ListingOnlyOwnedItemsLeavesCategoriesWithNothingReceivedEmpty) {
    ListEverything(false);
    Profile().CarTireDatas().Receive(4);
    // The received lists are emptied so these two categories own nothing at all, whatever a new
    // profile starts with.
    Profile().CarSkinDatas().receivedIDs.clear();
    Profile().CarNeonDatas().receivedIDs.clear();
    Build();
    Open();
    struct Case {
        int page;
        std::vector<int> ids;
    };
    const Case cases[] = {{GarageScreenUI::CAR_PAGE, {1}},
                          {GarageScreenUI::TIRE_PAGE, {1, 4}},
                          {GarageScreenUI::SKIN_PAGE, {}},
                          {GarageScreenUI::NEON_PAGE, {}}};
    for (const Case& c : cases) EXPECT_EQ(GridIds(c.page), c.ids) << c.page;
    // The item objects carry their id in their name, which is also how TapOn reaches them in the
    // other tests.
    EXPECT_NE(Named(garage, "Item4"), nullptr) << "named for a scripted player";
}

TEST_F(GarageScreenUITest, AnOwnedItemChosenIsSavedAtOnceAndThePlayersCarWearsItAfterLeaving) {
    ListEverything(false);
    Profile().CarTireDatas().Receive(3);
    // Stored with tire 3 owned but not chosen, so finding 3 as the stored choice later shows that
    // the tap was written out.
    Profile().Save();
    // The car is set up before the choice is made, so it has to be changed on leaving the garage
    // to wear the new wheels.
    PlayerCarActor::PerfromInitialSetup("");
    ASSERT_NE(PlayerCarActor::Current(), nullptr);
    Build();
    controller->ShowStartScreenUI();
    RunSeconds(PastShowing);
    auto* start = controller->GetWindow<UI::StartScreenUI>();
    ASSERT_EQ(controller->CurrentUI(), start);
    EXPECT_TRUE(start->shopNewIndicator->gameObject()->activeSelf());

    TapOn(start, "ShopButton");
    // One window hides before the next one shows, so both durations have to pass.
    RunSeconds(PastHiding + PastShowing);
    ASSERT_EQ(controller->CurrentUI(), garage);
    RunSeconds(GarageScreenUI::AutoScrollDuration);
    TapOn(garage, "Item3");
    EXPECT_EQ(PreviewTire(), WheelOf(3));

    // What is on disk now.
    const json tires = StoredTires();
    EXPECT_EQ(tires.value("selectedId", 0), 3) << tires.dump();
    EXPECT_NE(tires.value("viewedIDs", json::array()).dump().find('3'), std::string::npos) << tires.dump();

    TapOn(garage, "BackButton");
    RunSeconds(PastHiding + PastShowing);
    EXPECT_EQ(controller->CurrentUI(), start);
    EXPECT_FALSE(start->shopNewIndicator->gameObject()->activeSelf()) << "seen in the garage";
    // Looked up again through the current player's car after the return, and compared by wheel
    // model name as in the preview.
    const auto* car = PlayerCarActor::Current()->GetComponent<CarVisualConfigurator>();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->tireForwardLeft);
    EXPECT_EQ(car->tireForwardLeft->name(), WheelOf(3));
}

} // namespace
} // namespace Tarvo::Velorun::Testing
