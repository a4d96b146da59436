#pragma once

#include "src/core/IUpdatable.h"
#include "src/input/Autopilot.h"
#include "src/level/RaceReport.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class ScriptedInput;
class Transform;
} // namespace Engine

namespace Tarvo::Velorun {

class CarActor;
class CarPositionsTracker;
struct CarCrashData;
struct LevelConfig;

// One race on a named level, from the grid to the last car across the line, set up and started the way the
// game does it (the level set-up, then the level's start); on top it watches every car and ends with a
// report. With an autopilot the player's car is driven through the finger the caller hands in. A race
// that cannot finish (a car stuck, the time limit passed, a body gone to NaN) ends as failed, saying why.
// The level's result screens wait for a tap the session never gives, so the race runs to its last car.
class RaceSession : public IRegisterableUpdatable {
    // Only Begin makes a session: it is not usable until built.
    struct BeginKey {
        explicit BeginKey() = default;
    };

public:
    struct Options {
        // The level's content name, as in the level list.
        std::string level;
        uint32_t seed = 1;
        bool autoplay = true;
        // Seconds between the cars being placed and the start tap, so they settle on their wheels; a boss's
        // arrival and countdown come on top.
        float countdownSeconds = 1.0f;
        float timeLimitSeconds = 600.0f;
        // A car that gains less than stuckMetres in stuckSeconds of race time is stuck.
        float stuckSeconds = 20.0f;
        float stuckMetres = 25.0f;
    };

    // Null with the reason in error when the level is unknown or cannot be built. finger is needed for the
    // autopilot and must outlive the session.
    static std::unique_ptr<RaceSession> Begin(const Options& options, Engine::ScriptedInput* finger, std::string& error);
    RaceSession(BeginKey, const Options& options, Engine::ScriptedInput* finger);
    ~RaceSession() override;
    RaceSession(const RaceSession&) = delete;
    RaceSession& operator=(const RaceSession&) = delete;

    bool IsStarted() const { return started; }
    bool IsOver() const { return over; }
    // Filled in as the race goes; final once the race is over.
    const RaceReport& Report() const { return report; }
    const std::vector<CarActor*>& Cars() const { return cars; }
    // The level's entry in the level list: league, lighting, bots.
    const LevelConfig& LevelListEntry() const { return *levelListEntry; }
    // Null until the race has started.
    const CarPositionsTracker* Tracker() const;

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;
    bool IsRegistered() const override { return isRegistered; }
    void SetIsRegistered(bool registered) override { isRegistered = registered; }

private:
    struct CarWatch {
        float lastProgressDistance = 0.0f;
        float lastProgressTime = 0.0f;
        float offRoadStreak = 0.0f;
    };

    bool Build(int levelIndex, std::string& error);
    // The saved boss progress made to say what the level races: its boss for a boss level, bots otherwise.
    bool RaceTheLevelsBoss(std::string& error);
    // Taps start once the cars have settled and a boss has arrived; the race starts when the level does.
    void AwaitStart(float deltaTime);
    void StartRace();
    void Watch(size_t index, float deltaTime);
    void Fail(const std::string& reason);
    void End();
    int IndexOf(const CarActor* car) const;
    bool OverlapsAnything(const CarActor& car) const;

    void OnCarCrashed(CarActor* car, const CarCrashData& data);
    void OnCarFell(CarActor* car, const CarCrashData& data);
    void OnCarRespawned(CarActor* car);
    void OnCarFinished(CarActor* car);
    void OnPlayerFinished();
    // Cars past the line stop blocking those still racing.
    static void MoveToLayer(Engine::Transform& root, int layer);

    Options options;
    const LevelConfig* levelListEntry = nullptr;
    Engine::ScriptedInput* finger = nullptr;
    Input::Autopilot autopilot;
    std::vector<CarActor*> cars;
    std::vector<CarWatch> watches;
    RaceReport report;
    std::chrono::steady_clock::time_point wallStart;
    float countdown = 0.0f;
    bool startTapped = false;
    float raceTime = 0.0f;
    int finishedCount = 0;
    bool started = false;
    bool over = false;
    bool subscribed = false;
    bool isRegistered = false;
};

} // namespace Tarvo::Velorun
