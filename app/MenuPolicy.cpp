/*
 * Decides the next tap from the name of the screen in front, the window's contents and a few
 * counters kept between calls. ButtonsFor sends the start screen, garage, upgrade and offer
 * screens through their own logic and answers simple windows from a table. The flags and counters
 * move when a tap is chosen, not when it lands, so asking twice gives the next step rather than
 * the same one. OnLevelFinished drives the schedule: the tour and the garage visits depend on its
 * count.
 */
#include "app/MenuPolicy.h"

#include "app/SceneSearch.h"
#include "src/core/The.h"
#include "src/progression/CarBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/screens/CarsOfferScreenUI.h"
#include "src/screens/GarageItem.h"
#include "src/screens/GaragePage.h"
#include "src/screens/GarageGridList.h"
#include "src/screens/GarageScreenUI.h"
#include "src/screens/ShopGridList.h"
#include "src/screens/ShopItem.h"
#include "src/screens/UpgradeScreenUI.h"
#include "src/ui/UIController.h"
#include "src/widgets/RewardedButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <climits>
#include <map>

namespace Velorun {
namespace {

using namespace Tarvo::Velorun;

// Indexed by the same page number as GarageScreenUI's pages in GarageStep, so the two orders must
// agree.
constexpr const char* GarageTabs[] = {"CarsTab", "TiresTab", "SkinsTab", "NeonsTab"};

// Without a profile the balance counts as 0, so anything with a price is out of reach.
int Balance() {
    const PlayerProfile* profile = PlayerProfile::Current();
    return profile ? profile->CurrencyAmount() : 0;
}

// Whether the named rewarded button on the window has an advertisement to offer.
bool Offered(const UI::UIWindowBase& window, const std::string& name) {
    Engine::Transform* found = FindActiveByName(window.transform(), name);
    const auto* button = found ? found->gameObject()->GetComponent<UI::RewardedButton>() : nullptr;
    return button && button->IsOffered();
}

// The centre of a rect lies inside another one on screen (a grid cell inside its scroll view).
bool CentreInside(const Engine::RectTransform& rect, const Engine::RectTransform& area) {
    // Corners 0 and 2 are opposite ones, so their average is the centre. The comparison needs
    // area's corner 0 to hold the smaller x and y. Edges count as inside: a cell from x 80 to 120
    // has its centre at 100 and still fits an area ending at 100.
    Engine::Vector3 a[4];
    Engine::Vector3 b[4];
    rect.GetWorldCorners(a);
    area.GetWorldCorners(b);
    const float x = (a[0].x + a[2].x) * 0.5f;
    const float y = (a[0].y + a[2].y) * 0.5f;
    return x >= b[0].x && x <= b[2].x && y >= b[0].y && y <= b[2].y;
}

// Finds the cheapest affordable car; on equal prices the earlier item stays. With a balance of 500
// and offers at 700, 400 and 300, the last one is chosen. Item id 0 stands for no choice, which
// leads to the skip button.
std::vector<std::string> OfferStep(const UI::UIWindowBase& window) {
    const auto* offer = dynamic_cast<const UI::CarsOfferScreenUI*>(&window);
    if (!offer || !offer->gridList) return {"SkipButton"};
    int cheapest = INT_MAX;
    int choice = 0;
    for (const auto& item : offer->gridList->SpawnedItems()) {
        if (!item || !item->IsInteractable()) continue;
        const Car* car = CarBank::Instance().GetItemT(item->ItemID());
        if (!car || car->cost > Balance() || car->cost >= cheapest) continue;
        cheapest = car->cost;
        choice = item->ItemID();
    }
    if (choice == 0) return {"SkipButton"};
    return {"Buy" + std::to_string(choice)};
}

} // namespace

std::vector<std::string> MenuPolicy::UpgradeStep(const UI::UIWindowBase& window) {
    const auto* upgrade = dynamic_cast<const UI::UpgradeScreenUI*>(&window);
    if (!upgrade) return {"CloseButton"};
    const int carId = upgrade->CarId();
    int cheapest = INT_MAX;
    std::string button;
    for (Spec spec : UpgradeCarHelper::GetAllSpecs()) {
        if (UpgradeCarHelper::IsSpecMax(carId, spec)) continue;
        const int cost = UpgradeCarHelper::GetSpecUpgradeCost(carId, spec);
        // Comes before the price comparison and returns at once, even if an affordable upgrade was
        // already found. With a balance of 100 and costs of 80, 150 and 60, the first call taps
        // the 150 one; the next call passes over it and picks 60.
        if (cost > Balance() && !noMoneySeen) {
            noMoneySeen = true;
            return {"Upgrade" + ToString(spec)};
        }
        if (cost > Balance() || cost >= cheapest) continue;
        cheapest = cost;
        button = "Upgrade" + ToString(spec);
    }
    if (button.empty()) return {"CloseButton"};
    return {button};
}

std::vector<std::string> MenuPolicy::ButtonsFor(const std::string& screen, const UI::UIWindowBase& window) {
    // Holds the screens whose answer depends on no state; where two names are listed, their order
    // is the order of preference.
    static const std::map<std::string, std::vector<std::string>> fixed = {
        {"LevelCompletedUI", {"NextButton"}},
        {"GameOverScreenUI", {"NextButton"}},
        {"BossLevelCompletedUI", {"ContinueButton"}},
        {"BossUnlockScreenUI", {"ContinueButton"}},
        {"BossLevelFailedUINoReward", {"RetryButton"}},
        {"CarUnlockScreenUI", {"BackButton"}},
        {"SettingsScreenUI", {"BackButton"}},
        {"NotEnoughMoneyScreenUI", {"CloseButton"}},
        // Opened from the start screen it has a way back; as a popup any tap closes it.
        {"RoadmapScreenUI", {"BackButton", "TapToContinue"}},
    };
    if (screen == "StartScreenUI") {
        if (TourDue() && !settingsSeen) {
            settingsSeen = true;
            return {"SettingsButton"};
        }
        if (TourDue() && !roadmapSeen && FindActiveByName(window.transform(), "RoadmapButton")) {
            roadmapSeen = true;
            return {"RoadmapButton"};
        }
        // With GarageEveryLevels at 5 this holds after 4, 9 and 14 finished levels. visitedOnLevel
        // stops a second visit when the start screen returns with the same count; without it the
        // policy would go back to the garage instead of racing.
        if (levelsFinished % GarageEveryLevels == GarageEveryLevels - 1 && visitedOnLevel != levelsFinished) {
            visitedOnLevel = levelsFinished;
            garageStep = 0;
            ++garageVisits;
            return {"ShopButton"};
        }
        return {"StartArea"};
    }
    if (screen == "GarageScreenUI") return GarageStep(window);
    if (screen == "UpgradeScreenUI") return UpgradeStep(window);
    if (screen == "CarsOfferScreenUI") return OfferStep(window);
    if (screen == "UnlockProgressScreenUI") {
        // ContinueButton comes first, so the claim or refusal is tapped only when that button is
        // not there.
        if (Offered(window, "ClaimButton")) return {"ContinueButton", "ClaimButton"};
        return {"ContinueButton", "RefuseButton"};
    }
    if (screen == "UnlockChestScreenUI") {
        if (Offered(window, "OpenAds")) return {"OpenFree", "OpenAds"};
        return {"OpenFree", "LoseItButton"};
    }
    const auto found = fixed.find(screen);
    return found == fixed.end() ? std::vector<std::string>() : found->second;
}

// Step 0 opens the tab, step 1 picks an item and later steps go back. When step 1 finds nothing to
// pick it goes back at once.
std::vector<std::string> MenuPolicy::GarageStep(const UI::UIWindowBase& window) {
    const int step = garageStep++;
    // The visit was counted when ShopButton was chosen, so visits 1 to 5 give pages 0, 1, 2, 3 and
    // 0 again.
    const int page = (garageVisits - 1) % 4;
    if (step == 0) return {GarageTabs[page]};
    const auto* garage = dynamic_cast<const UI::GarageScreenUI*>(&window);
    if (step == 1 && garage && page < static_cast<int>(garage->pages.size()) && garage->pages[page] &&
        garage->pages[page]->gridList) {
        const UI::GarageGridList& grid = *garage->pages[page]->gridList;
        const auto* view = grid.scroll ? grid.scroll->viewport() : nullptr;
        for (const auto& item : grid.SpawnedItems) {
            if (!item || item->IsLocked() || item->IsSelected()) continue;
            const auto* rect = item->gameObject()->GetComponent<Engine::RectTransform>();
            // A cell scrolled out of view is passed over, since the tap is meant for what shows on
            // screen. Without a viewport or a rect the check is skipped.
            if (view && rect && !CentreInside(*rect, *view)) continue;
            ++garageSelections;
            return {item->gameObject()->name()};
        }
    }
    return {"BackButton"};
}

void MenuPolicy::OnLevelFinished() { ++levelsFinished; }

// Covers the road map step of the tour when the start screen has no RoadmapButton. ButtonsFor
// would answer StartArea in that case, so the popup depends on this being tried first.
bool MenuPolicy::OpenDirectly(const std::string& screen, const UI::UIWindowBase& window) {
    if (screen != "StartScreenUI" || !TourDue() || !settingsSeen || roadmapSeen) return false;
    // Where the map has its button, the button is what is tapped.
    if (FindActiveByName(window.transform(), "RoadmapButton")) return false;
    UI::UIController* ui = Tarvo::The::UIController();
    // Leaves roadmapSeen unset, so a later call can still open the map.
    if (!ui) return false;
    roadmapSeen = true;
    ui->ShowLeagueUnlockPopup(nullptr);
    return true;
}

} // namespace Velorun
