#pragma once

#include "app/FrontScreenWatch.h"
#include "app/MenuPolicy.h"
#include "src/input/Autopilot.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class ScriptedInput;
class Transform;
} // namespace Engine

namespace Tarvo::Velorun {
namespace UI {
class UIWindowBase;
}
class CarActor;
enum class ECurrencyIncomeSource : int;
enum class ECurrencyOutcomeSource : int;
enum class EItemUnlockCurrencySource : int;
enum class EUnlockableItemType : int;
enum class Spec : int;
enum class UnlockSource : int;
} // namespace Tarvo::Velorun

namespace Velorun {

// Plays the whole game with one finger for a number of levels: taps start, lets the autopilot race, walks
// the result screens with a fixed policy, waits out the transition, and prints one JSON line per level.
// Policy: the start screen's start area; "next" and "continue" on every result and unlock screen; "retry"
// on a lost boss race, until the boss is beaten; the screens between races as MenuPolicy says. A screen that stays current for StuckSeconds of game time
// without moving on, counted from the end of any race under it, fails the run and is named.
class ScriptedPlayer {
public:
    static constexpr float StuckSeconds = 30.0f;

    using Screenshot = std::function<void(const std::string& path)>;

    ScriptedPlayer(Engine::ScriptedInput& finger, int levels);
    // Takes one picture of every screen the first time it is up, as <directory>/<screen>.png, before
    // tapping on it; the race's HUD a few seconds in, the boss's arrival halfway through.
    void TakeScreenshots(std::string directory, Screenshot shoot);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    bool Done() const { return levelsPlayed >= levelsToPlay; }
    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }
    int LevelsPlayed() const { return levelsPlayed; }

private:
    struct LevelRecord {
        std::string level;
        bool boss = false;
        int place = 0;
        int reward = 0;
        int spent = 0;
        float finishTime = -1.0f;
        std::vector<std::string> screens;
    };

    void Step(Engine::ScriptedInput& input);
    // The window drawn over all others (a popup over its screen, the cover over everything).
    const Tarvo::Velorun::UI::UIWindowBase* FrontWindow() const;
    // Its type name; the boss cut-scene while a boss arrives with no window up.
    std::string FrontScreen() const;
    void NoteScreen(const std::string& screen);
    void Race(Engine::ScriptedInput& input, bool racing);
    void TapFor(Engine::ScriptedInput& input, const std::string& screen);
    // The names of what to tap on a screen, the first one showing taken; empty when the screen takes no
    // tap (it moves on by itself).
    static std::vector<std::string> ButtonFor(const std::string& screen);
    // True while the screen in front still waits for its picture, and in the frame it is taken.
    bool Photograph(const std::string& screen, float shownFor);
    void FinishLevel();
    void Fail(const std::string& reason);

    void OnPlayerFinished();
    void OnCurrencyIncoming(int balanceBefore, int amount, Tarvo::Velorun::ECurrencyIncomeSource source);
    void OnCurrencyOutcoming(int balanceBefore, int amount, Tarvo::Velorun::ECurrencyOutcomeSource source);
    void OnSpecUpgraded(int carId, Tarvo::Velorun::Spec spec, int level);
    void OnTierUpgraded(int carId, int tier);
    void OnItemReceived(int itemId, Tarvo::Velorun::EUnlockableItemType type, Tarvo::Velorun::UnlockSource source,
                        Tarvo::Velorun::EItemUnlockCurrencySource paid);

    Engine::ScriptedInput& finger;
    Tarvo::Velorun::Input::Autopilot autopilot;
    int levelsToPlay = 0;
    int levelsPlayed = 0;
    LevelRecord record;
    MenuPolicy menus;
    int specUpgrades = 0;
    int tierUps = 0;
    int chestsOpened = 0;
    FrontScreenWatch front;
    bool tappedFront = false;
    float lastTap = 0.0f;
    bool releaseNext = false;
    std::string failure;
    std::string screenshotDirectory;
    Screenshot screenshot;
    std::set<std::string> photographed;
    // When the screen in front was first seen fully shown.
    std::map<std::string, float> shownSince;
};

} // namespace Velorun
