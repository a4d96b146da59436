#pragma once

#include <string>
#include <vector>

namespace Tarvo::Velorun::UI {
class UIWindowBase;
}

namespace Velorun {

// What the scripted player taps between races: a fixed policy, so that a long run passes every screen.
// - Start screen: race; every GarageEveryLevels-th level it first visits the garage. Once, after the
//   first level, it opens the settings and then the road map (through its button in the league mode,
//   else as the popup the upgrade screen opens when a league is reached).
// - Garage: the next tab in turn (cars, tires, skins, neons), an owned item there that is not chosen yet
//   (the first one in view), then back.
// - Upgrade screen: the cheapest stat upgrade (handling, top speed, acceleration) it can afford, one at
//   a time; close when none is left. The first time a stat is out of reach it taps it once, to see the
//   no-coins popup.
// - Cars offer: the cheapest offered car it can afford, else skip; the car's window is closed.
// - Unlock bar at 100 %: claimed when an advertisement is ready, else let go.
// - Chests: the free one, then every one an advertisement opens, then the rest are let go.
// - Popups (no coins, the league map) are closed; rewarded coins are never asked for.
class MenuPolicy {
public:
    static constexpr int GarageEveryLevels = 5;

    // The named objects to tap on the window in front, the first one that is there wins; empty when the
    // screen takes no tap from this policy.
    std::vector<std::string> ButtonsFor(const std::string& screen, const Tarvo::Velorun::UI::UIWindowBase& window);
    void OnLevelFinished();
    // Opens a window without a tap where the policy wants one no button leads to; true when it did.
    bool OpenDirectly(const std::string& screen, const Tarvo::Velorun::UI::UIWindowBase& window);

    int GarageVisits() const { return garageVisits; }
    int GarageSelections() const { return garageSelections; }

private:
    std::vector<std::string> GarageStep(const Tarvo::Velorun::UI::UIWindowBase& window);
    std::vector<std::string> UpgradeStep(const Tarvo::Velorun::UI::UIWindowBase& window);
    // The settings and road map visit is due on this start screen.
    bool TourDue() const { return levelsFinished == 1; }

    int levelsFinished = 0;
    // The level whose garage visit has been made (or started).
    int visitedOnLevel = -1;
    int garageVisits = 0;
    int garageSelections = 0;
    // Taps made in the garage on this visit.
    int garageStep = 0;
    bool settingsSeen = false;
    bool roadmapSeen = false;
    bool noMoneySeen = false;
};

} // namespace Velorun
