/*
 * Drives the game from a script on the scripted finger: a step reads the front screen and the
 * current level, then races, photographs, taps or waits. Event handlers fill the record of the
 * level meanwhile, and the return to the start screen turns that record into a JSON line and
 * clears it. A press spans two steps, as the release has to come in the next one before anything
 * else is decided. Reaching the level count or a failure asks the application to quit, and later
 * steps then only let go of a pending press.
 */
#include "app/ScriptedPlayer.h"

#include "app/ResidentMemory.h"
#include "app/SceneSearch.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/TypeName.h"
#include "src/flow/BossCutScene.h"
#include "src/flow/Level.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/ECurrencyIncomeSource.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockSource.h"
#include "src/screens/LevelTransitionWindowUI.h"
#include "src/ui/UIController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>

namespace Velorun {
namespace {

using Tarvo::Action;
using Tarvo::Velorun::Level;
using Tarvo::Velorun::UI::UIController;
using ItemReceivedHandler = Action<int, Tarvo::Velorun::EUnlockableItemType, Tarvo::Velorun::UnlockSource,
                                   Tarvo::Velorun::EItemUnlockCurrencySource>;

// A screen that shows its taps again after this long without moving on (a tap during its last animation frame).
constexpr float RetapSeconds = 2.0f;
constexpr float RaceTimeLimitSeconds = 600.0f;
// How long a screen is up before its picture: the race a few seconds in, a window once it has settled.
constexpr float RacePictureSeconds = 5.0f;
constexpr float WindowPictureSeconds = 0.6f;
constexpr float ArrivalPictureSeconds = 2.5f;

} // namespace

ScriptedPlayer::ScriptedPlayer(Engine::ScriptedInput& scriptedFinger, int levels) : finger(scriptedFinger), levelsToPlay(levels) {
    // The script captures this, so the finger must outlive the player and the destructor has to
    // take the script away.
    finger.SetScript([this](Engine::ScriptedInput& input, int) { Step(input); });
    auto& events = Tarvo::The::EventManager();
    // Each subscription here needs its counterpart in the destructor, built from the same object
    // and method, or the event would call into a destroyed player.
    events.PlayerFinished.Subscribe(Action<>(this, &ScriptedPlayer::OnPlayerFinished));
    events.PlayerCurrencyIncoming.Subscribe(
        Action<int, int, Tarvo::Velorun::ECurrencyIncomeSource>(this, &ScriptedPlayer::OnCurrencyIncoming));
    events.PlayerCurrencyOutcoming.Subscribe(
        Action<int, int, Tarvo::Velorun::ECurrencyOutcomeSource>(this, &ScriptedPlayer::OnCurrencyOutcoming));
    events.CarSpecUpgraded.Subscribe(Action<int, Tarvo::Velorun::Spec, int>(this, &ScriptedPlayer::OnSpecUpgraded));
    events.CarTierLevelUpgraded.Subscribe(Action<int, int>(this, &ScriptedPlayer::OnTierUpgraded));
    events.ItemReceived.Subscribe(ItemReceivedHandler(this, &ScriptedPlayer::OnItemReceived));
}

void ScriptedPlayer::TakeScreenshots(std::string directory, Screenshot shoot) {
    screenshotDirectory = std::move(directory);
    screenshot = std::move(shoot);
}

// Returns false when nothing holds the tap back: no callback, no front screen, or a name already
// in photographed, which is kept for the whole run.
bool ScriptedPlayer::Photograph(const std::string& screen, float shownFor) {
    if (!screenshot || screen.empty() || photographed.count(screen)) return false;
    const float wait = screen == "GameplayScreenUI" ? RacePictureSeconds : WindowPictureSeconds;
    // With 0.6 s needed, a window shown for 0.4 s gets true and no picture; at 0.7 s the picture
    // is taken and true is returned once more.
    if (shownFor < wait) return true;
    photographed.insert(screen);
    screenshot(screenshotDirectory + "/" + screen + ".png");
    // The picture is of this frame: the tap waits for the next.
    return true;
}

ScriptedPlayer::~ScriptedPlayer() {
    finger.SetScript(nullptr);
    auto& events = Tarvo::The::EventManager();
    events.PlayerFinished.Unsubscribe(Action<>(this, &ScriptedPlayer::OnPlayerFinished));
    events.PlayerCurrencyIncoming.Unsubscribe(
        Action<int, int, Tarvo::Velorun::ECurrencyIncomeSource>(this, &ScriptedPlayer::OnCurrencyIncoming));
    events.PlayerCurrencyOutcoming.Unsubscribe(
        Action<int, int, Tarvo::Velorun::ECurrencyOutcomeSource>(this, &ScriptedPlayer::OnCurrencyOutcoming));
    events.CarSpecUpgraded.Unsubscribe(Action<int, Tarvo::Velorun::Spec, int>(this, &ScriptedPlayer::OnSpecUpgraded));
    events.CarTierLevelUpgraded.Unsubscribe(Action<int, int>(this, &ScriptedPlayer::OnTierUpgraded));
    events.ItemReceived.Unsubscribe(ItemReceivedHandler(this, &ScriptedPlayer::OnItemReceived));
}

const Tarvo::Velorun::UI::UIWindowBase* ScriptedPlayer::FrontWindow() const {
    const UIController* ui = Tarvo::The::UIController();
    return ui ? ui->TopmostActiveWindow() : nullptr;
}

std::string ScriptedPlayer::FrontScreen() const {
    const auto* window = FrontWindow();
    // The transition window counts as covering the arrival, so it keeps its own name even while a
    // boss arrives.
    const bool cover = window && window->gameObject()->GetComponent<Tarvo::Velorun::UI::LevelTransitionWindowUI>();
    // A boss arrives with no window up: the cut-scene is what the player sees.
    if (const auto* cutScene = Tarvo::Velorun::BossCutScene::Current(); !cover && cutScene && cutScene->IsArriving())
        return "BossCutScene";
    return window ? Tarvo::TypeNameOf(*window) : std::string();
}

void ScriptedPlayer::Step(Engine::ScriptedInput& input) {
    // One step after the press the finger lifts, and returning here keeps this step from pressing
    // again. It comes before the check for the end of the run so that a last tap is released too.
    if (releaseNext) {
        input.Release();
        releaseNext = false;
        return;
    }
    if (Done() || Failed()) return;
    const float now = Engine::Time::time();
    const std::string screen = FrontScreen();
    const Level* level = Level::Current();
    const bool racing = level && !level->IsCompleted();
    // A change reported by the watch starts the screen anew: the old tap and the old shown time no
    // longer count.
    if (front.Observe(screen, racing, now)) {
        tappedFront = false;
        shownSince.clear();
        NoteScreen(screen);
        // NoteScreen may have finished the last level; without this the step would go on to tap
        // the start screen.
        if (Done()) return;
    }
    Race(input, racing);
    // Shifts the clock so that the picture falls at 2.5 s: after 2.0 s the argument is about 0.1,
    // below the 0.6 wanted, and after 2.5 s it is about 0.6.
    if (screen == "BossCutScene") Photograph(screen, front.Seconds(now) - ArrivalPictureSeconds + WindowPictureSeconds);
    if (racing && screen == "GameplayScreenUI") Photograph(screen, front.Seconds(now));
    if (racing) {
        if (front.Seconds(now) > RaceTimeLimitSeconds) Fail("the race on " + record.level + " did not finish in 600 s");
        return;
    }
    // Checked before the window is looked at, so a missing window or one that never finishes
    // showing also ends the run.
    if (front.Seconds(now) > StuckSeconds) {
        Fail("the screen " + (screen.empty() ? std::string("(none)") : screen) + " took no tap and did not move on for 30 s");
        return;
    }
    const auto* window = FrontWindow();
    if (!window || screen == "BossCutScene" || !window->IsShowed()) return;
    // The cover is photographed as soon as it covers everything: it stays only while the level loads.
    if (screen == "LevelTransitionWindowUI" && Photograph(screen, WindowPictureSeconds)) return;
    if (!shownSince.count(screen)) shownSince[screen] = now;
    if (Photograph(screen, now - shownSince[screen])) return;
    // A tap already made is repeated only after 2 s: tapped at 10.0, the screen is left alone
    // until 12.0.
    if (tappedFront && now - lastTap < RetapSeconds) return;
    TapFor(input, screen);
    lastTap = now;
}

void ScriptedPlayer::NoteScreen(const std::string& screen) {
    if (screen.empty()) return;
    // The level ends when the next start screen is up.
    if (screen == "StartScreenUI" && record.finishTime >= 0.0f) FinishLevel();
    if (Done()) return;
    // After FinishLevel this is a fresh record, so the start screen opens the list of the next
    // level.
    record.screens.push_back(screen);
}

void ScriptedPlayer::Race(Engine::ScriptedInput& input, bool racing) {
    // Engages once per race. The level's name and boss flag are copied now because the record is
    // printed only at the next start screen.
    if (racing && !autopilot.IsEngaged()) {
        autopilot.Engage();
        record.level = Level::Current()->Config().levelPrefabName;
        record.boss = Level::Current()->IsBossRace();
    }
    if (!racing && autopilot.IsEngaged()) {
        autopilot.Disengage();
        // A finger still steering would otherwise stay down on the result screens.
        if (input.held()) input.Release();
    }
    if (autopilot.IsEngaged()) autopilot.Step(input, Engine::Time::deltaTime());
}

void ScriptedPlayer::TapFor(Engine::ScriptedInput& input, const std::string& screen) {
    // The countdown, the gameplay screen and the covers move on by themselves.
    if (screen == "CountdownScreenUI" || screen == "GameplayScreenUI" || screen == "LevelTransitionWindowUI" ||
        screen == "LocationTransitionScreenUI")
        return;
    if (menus.OpenDirectly(screen, *FrontWindow())) {
        tappedFront = true;
        return;
    }
    const std::vector<std::string> buttons = menus.ButtonsFor(screen, *FrontWindow());
    if (buttons.empty()) {
        Fail("no scripted tap for the screen " + screen);
        return;
    }
    Engine::Transform* window = FrontWindow()->transform();
    Engine::RectTransform* rect = nullptr;
    // Names are tried in order of preference; a hit that is not a RectTransform gives null and the
    // next name is tried.
    for (const std::string& button : buttons)
        if ((rect = dynamic_cast<Engine::RectTransform*>(FindActiveByName(window, button)))) break;
    if (!rect) {
        Fail("no " + buttons.front() + " on the screen " + screen);
        return;
    }
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    input.Press({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    releaseNext = true;
    tappedFront = true;
}

void ScriptedPlayer::FinishLevel() {
    Tarvo::Velorun::PlayerProfile* profile = Tarvo::Velorun::PlayerProfile::Current();
    nlohmann::ordered_json line;
    line["level"] = record.level;
    line["boss"] = record.boss;
    line["place"] = record.place;
    line["reward"] = record.reward;
    line["spent"] = record.spent;
    line["balance"] = profile ? profile->CurrencyAmount() : 0;
    line["experience"] = profile ? profile->ExperienceAmount() : 0;
    line["cups"] = Tarvo::Velorun::BossFightHelper::CurrentCupsCount();
    line["screens"] = record.screens;
    // Counted over the whole run.
    line["carsOwned"] = profile ? profile->CarDatas().ReceivedCount() : 0;
    line["specUpgrades"] = specUpgrades;
    line["tierUps"] = tierUps;
    line["chestsOpened"] = chestsOpened;
    line["garageVisits"] = menus.GarageVisits();
    line["garageSelections"] = menus.GarageSelections();
    line["secondsFinishToStart"] = Engine::Time::time() - record.finishTime;
    // What a soak watches for growth, taken at the same point of every level.
    if (const auto resident = ResidentKilobytes()) line["rssKb"] = *resident;
    // The two save keys appear only when the store reports an error, so a line without them is the
    // normal case.
    if (const std::string& saveError = Engine::PlayerPrefs::SaveError(); !saveError.empty()) {
        line["saved"] = false;
        line["saveError"] = saveError;
    }
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
    // Puts finishTime back to -1, which lets the next finish be recorded and keeps a repeated
    // start screen from printing twice. The run totals live outside the record.
    record = LevelRecord{};
    menus.OnLevelFinished();
    if (++levelsPlayed >= levelsToPlay) Engine::Application::Quit();
}

void ScriptedPlayer::Fail(const std::string& reason) {
    // Failed() tests this text for being empty, so a reason must never be empty.
    failure = reason;
    Engine::Debug::LogError("Scripted play failed: " + reason);
    Engine::Application::Quit();
}

void ScriptedPlayer::OnPlayerFinished() {
    // Only the first finish since the last printed level counts; place and time stay as they were
    // then.
    if (record.finishTime >= 0.0f) return;
    record.finishTime = Engine::Time::time();
    if (const Level* level = Level::Current()) record.place = level->PlayerCarPlaceInRace();
}

void ScriptedPlayer::OnCurrencyIncoming(int, int amount, Tarvo::Velorun::ECurrencyIncomeSource source) {
    record.reward += amount;
    // Chests paying currency are counted here, those giving an item in OnItemReceived.
    if (source == Tarvo::Velorun::ECurrencyIncomeSource::Chest) ++chestsOpened;
}

void ScriptedPlayer::OnCurrencyOutcoming(int, int amount, Tarvo::Velorun::ECurrencyOutcomeSource) { record.spent += amount; }

void ScriptedPlayer::OnSpecUpgraded(int, Tarvo::Velorun::Spec, int) { ++specUpgrades; }

void ScriptedPlayer::OnTierUpgraded(int, int) { ++tierUps; }

void ScriptedPlayer::OnItemReceived(int, Tarvo::Velorun::EUnlockableItemType, Tarvo::Velorun::UnlockSource source,
                                    Tarvo::Velorun::EItemUnlockCurrencySource) {
    if (source == Tarvo::Velorun::UnlockSource::Chest) ++chestsOpened;
}

} // namespace Velorun
