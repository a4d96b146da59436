/*
 * Runs one race from level set-up to a finished report. Begin checks the options, then Build
 * replaces the current level, collects the cars, subscribes to their events and joins the update
 * loop. From then on UpdateObject drives the session: it waits for the start, then watches the
 * cars frame by frame until they have finished or something fails. The event handlers write
 * crashes, falls, respawns and finishes into the same report. cars, watches and report.cars share
 * one index, so their size and order must stay in step.
 */
#include "src/harness/RaceSession.h"

#include "src/cars/CarActor.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/Action.h"
#include "src/core/EventManager.h"
#include "src/core/IRegisterableExtensions.h"
#include "src/core/The.h"
#include "src/flow/BossCutScene.h"
#include "src/flow/Level.h"
#include "src/flow/LevelSetupUtility.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/core/UpdateLayersManager.h"
#include "src/input/InputController.h"
#include "src/race/CarPositionsTracker.h"
#include "src/level/GameLayers.h"
#include "src/race/GameUtils.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/level/LevelsConfig.h"
#include "src/obstacles/ObstacleBounds.h"
#include "src/progression/BossBank.h"
#include "src/obstacles/RaceTrackObstaclesRegister.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Tarvo::Velorun {

namespace {

bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The first match wins if a name is listed twice; -1 tells Begin that the level is unknown.
int FindLevel(const std::string& name) {
    const auto& levels = LevelsConfig::Instance().LevelConfigs();
    const auto it = std::find_if(levels.begin(), levels.end(), [&](const LevelConfig& c) { return c.levelPrefabName == name; });
    return it == levels.end() ? -1 : static_cast<int>(it - levels.begin());
}

// Intervals [a - ha, a + ha] and [b - hb, b + hb] share more than a touch.
bool Overlap(float a, float ha, float b, float hb) { return std::abs(a - b) < ha + hb - 1e-3f; }

} // namespace

std::unique_ptr<RaceSession> RaceSession::Begin(const Options& options, Engine::ScriptedInput* finger, std::string& error) {
    const int levelIndex = FindLevel(options.level);
    if (levelIndex < 0) {
        error = "Unknown level '" + options.level + "': not in the level list";
        return nullptr;
    }
    if (options.autoplay && !finger) {
        error = "The autopilot needs a finger to drive with";
        return nullptr;
    }
    auto session = std::make_unique<RaceSession>(BeginKey{}, options, finger);
    // A failed Build destroys the session on return, so the destructor must cope with one that
    // stopped halfway; subscribed and isRegistered tell it what there is to undo.
    if (!session->Build(levelIndex, error)) return nullptr;
    return session;
}

RaceSession::RaceSession(BeginKey, const Options& raceOptions, Engine::ScriptedInput* scriptedFinger)
    : options(raceOptions), finger(scriptedFinger) {
    report.level = options.level;
    report.seed = options.seed;
}

bool RaceSession::Build(int levelIndex, std::string& error) {
    levelListEntry = &LevelsConfig::Instance().GetLevelConfigByIndex(levelIndex);
    if (levelListEntry->bossLevel && !The::BossBank().GetBoss(levelListEntry->boss)) {
        error = "Level '" + options.level + "' races a boss that is not in the boss bank";
        return false;
    }
    // Start-up may have set up the saved level already; the race is built afresh on its own level and seed.
    if (LevelPrefabConfig* built = LevelPrefabConfig::Current()) {
        LevelPrefabConfig::SetCurrent(nullptr);
        Engine::World::DestroyImmediate(built->gameObject());
    }
    // Seeded before the set-up, so draws from Engine::Random during it follow from options.seed.
    Engine::Random::InitState(options.seed);
    LevelChanger& changer = The::LevelChanger();
    changer.SetCurrentLevelIndex(levelIndex);
    changer.inited = true;
    // The level index and the boss data go in before the set-up below, which takes no arguments
    // and so can learn the level only from shared state.
    if (!RaceTheLevelsBoss(error)) return false;
    LevelSetupUtility::PerfromInitialSetup();
    LevelPrefabConfig* level = LevelPrefabConfig::Current();
    if (!level || !level->RoadSlicesMap()) {
        error = "Level '" + options.level + "' could not be built";
        return false;
    }
    if (!PlayerCarActor::Current()) {
        error = "The player's car could not be built";
        return false;
    }
    cars = GameUtils::GetAllCarsInRace();
    // One blank watch per car, in the same order as the report entries added below; Watch and the
    // event handlers rely on that shared index.
    watches.assign(cars.size(), CarWatch{});
    for (CarActor* car : cars) {
        CarRaceStats stats;
        stats.name = car->gameObject()->name();
        stats.isPlayer = car == PlayerCarActor::Current();
        report.cars.push_back(stats);
    }

    auto& events = The::EventManager();
    events.CarCollidedWithObstacle.Subscribe(Action<CarActor*, const CarCrashData&>(this, &RaceSession::OnCarCrashed));
    events.CarFall.Subscribe(Action<CarActor*, const CarCrashData&>(this, &RaceSession::OnCarFell));
    events.CarRespawned.Subscribe(Action<CarActor*>(this, &RaceSession::OnCarRespawned));
    events.CarFinished.Subscribe(Action<CarActor*>(this, &RaceSession::OnCarFinished));
    events.PlayerFinished.Subscribe(Action<>(this, &RaceSession::OnPlayerFinished));
    subscribed = true;

    if (options.autoplay)
        finger->SetScript([this](Engine::ScriptedInput& f, int) { autopilot.Step(f, Engine::Time::deltaTime()); });
    IRegisterableExtensions::AddToUpdate(this, EUpdateLayer::LateUpdate);
    wallStart = std::chrono::steady_clock::now();
    return true;
}

RaceSession::~RaceSession() {
    if (finger && options.autoplay) {
        // The finger outlives the session, and a script left on it would call into a dead
        // autopilot. With the script gone nothing else would lift a held touch, hence the Release.
        finger->SetScript(nullptr);
        if (finger->held()) finger->Release();
    }
    // Set only after all the subscriptions are made, so a session that failed earlier has none to
    // undo. This list must mirror the one in Build.
    if (subscribed) {
        auto& events = The::EventManager();
        events.CarCollidedWithObstacle.Unsubscribe(Action<CarActor*, const CarCrashData&>(this, &RaceSession::OnCarCrashed));
        events.CarFall.Unsubscribe(Action<CarActor*, const CarCrashData&>(this, &RaceSession::OnCarFell));
        events.CarRespawned.Unsubscribe(Action<CarActor*>(this, &RaceSession::OnCarRespawned));
        events.CarFinished.Unsubscribe(Action<CarActor*>(this, &RaceSession::OnCarFinished));
        events.PlayerFinished.Unsubscribe(Action<>(this, &RaceSession::OnPlayerFinished));
    }
    if (UpdateLayersManager::Instance() && isRegistered) IRegisterableExtensions::RemoveFromUpdate(this, EUpdateLayer::LateUpdate);
    if (Level* level = Level::Current()) level->Clear();
    if (LevelPrefabConfig* level = LevelPrefabConfig::Current()) {
        Engine::Destroy(level->gameObject());
        LevelPrefabConfig::SetCurrent(nullptr);
    }
}

const CarPositionsTracker* RaceSession::Tracker() const { return Level::Current() ? Level::Current()->Tracker() : nullptr; }

void RaceSession::UpdateObject(float deltaTime) {
    if (over) return;
    if (!started) {
        AwaitStart(deltaTime);
        return;
    }
    raceTime += deltaTime;
    report.simulatedSeconds = raceTime;
    // Watch can end the race through Fail; stopping there keeps the first failure as the one
    // reported.
    for (size_t i = 0; i < cars.size() && !over; ++i) Watch(i, deltaTime);
    if (over) return;
    // Tested before the time limit, so a last car that finishes in the frame the limit passes
    // still completes the race.
    if (finishedCount == static_cast<int>(cars.size())) {
        report.completed = true;
        End();
    } else if (raceTime >= options.timeLimitSeconds) {
        std::ostringstream reason;
        reason << "race time limit of " << options.timeLimitSeconds << " s passed with " << cars.size() - finishedCount
               << " car(s) still racing";
        Fail(reason.str());
    }
}

// Writes straight into the profile's boss data. A level without a boss only clears the flag; a
// boss level also needs the boss's index in the progression, found by comparing types, and starts
// with no attempts used.
bool RaceSession::RaceTheLevelsBoss(std::string& error) {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) {
        error = "No player profile to race with";
        return false;
    }
    BossGameData& boss = profile->BossData();
    boss.IsBossLevel = levelListEntry->bossLevel;
    if (!boss.IsBossLevel) return true;
    for (int index = 0; index <= BossFightHelper::MaxBossIndex(); ++index) {
        if (BossFightHelper::GetBossSettings(index).Type != levelListEntry->boss) continue;
        boss.CurrentBossIndex = index;
        boss.CurrentAttemptCount = 0;
        return true;
    }
    error = "Level '" + options.level + "' races a boss that the progression does not list";
    return false;
}

void RaceSession::AwaitStart(float deltaTime) {
    countdown += deltaTime;
    const BossCutScene* cutScene = BossCutScene::Current();
    // Without a cut scene there is no arrival to wait for. countdown keeps running during an
    // arrival, so the tap comes once both waits are over.
    if (!startTapped && countdown >= options.countdownSeconds && !(cutScene && cutScene->IsArriving())) {
        startTapped = true;
        // What the start screen's button does.
        if (LevelSetupUtility::IsComingLevelBoss())
            LevelSetupUtility::OnPlayerReady();
        else
            The::LevelChanger().StartCurrentLevel();
    }
    // The level may appear in the frame of the tap or later, so this is asked every frame until it
    // does.
    if (startTapped && Level::Current()) StartRace();
}

void RaceSession::StartRace() {
    started = true;
    for (size_t i = 0; i < cars.size(); ++i) watches[i].lastProgressDistance = cars[i]->DistanceFromStart();
    if (options.autoplay) autopilot.Engage();
}

void RaceSession::Watch(size_t index, float deltaTime) {
    CarActor* car = cars[index];
    CarRaceStats& stats = report.cars[index];
    CarWatch& watch = watches[index];
    // Comes before the finished check, so a car past the line can still fail the race. Infinite
    // values count as well as NaN.
    if (Engine::Rigidbody* body = car->Rigidbody(); body && (!IsFinite(body->position()) || !IsFinite(body->velocity()))) {
        Fail("the body of " + stats.name + " went to NaN");
        return;
    }
    if (stats.finished) return;
    // Off the road as the crash detector sees it: beside the road surface, not merely airborne over it.
    const bool offRoad = std::abs(car->LateralOffset()) >= car->CurrentPositionRoadSlice().width * 0.5f;
    // The total keeps adding up while the streak restarts on the road or during a respawn: trips
    // of 0.4 s and 0.9 s give 1.3 s off road and a longest of 0.9 s.
    if (offRoad && !car->IsRespawning()) {
        stats.secondsOffRoad += deltaTime;
        watch.offRoadStreak += deltaTime;
        stats.longestSecondsOffRoad = std::max(stats.longestSecondsOffRoad, watch.offRoadStreak);
    } else {
        watch.offRoadStreak = 0.0f;
    }
    // Progress is measured from the last mark, not from the previous frame, so creeping or rolling
    // back does not reset the clock. With the defaults a car marked at 100 m must reach 125 m
    // within 20 s; at 124 m it is stuck.
    if (car->DistanceFromStart() >= watch.lastProgressDistance + options.stuckMetres) {
        watch.lastProgressDistance = car->DistanceFromStart();
        watch.lastProgressTime = raceTime;
    } else if (raceTime - watch.lastProgressTime >= options.stuckSeconds) {
        std::ostringstream reason;
        reason << stats.name << " is stuck at " << static_cast<int>(car->DistanceFromStart()) << " m";
        Fail(reason.str());
    }
}

void RaceSession::Fail(const std::string& reason) {
    report.completed = false;
    report.failure = reason;
    End();
}

// Stops UpdateObject for good, since over is never set back. Disengage only clears a flag; the
// finger is lifted at the autopilot's next Step.
void RaceSession::End() {
    over = true;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    autopilot.Disengage();
}

int RaceSession::IndexOf(const CarActor* car) const {
    const auto it = std::find(cars.begin(), cars.end(), car);
    return it == cars.end() ? -1 : static_cast<int>(it - cars.begin());
}

// Compares boxes in road coordinates: two of them collide only if they overlap both along the road
// and sideways.
bool RaceSession::OverlapsAnything(const CarActor& car) const {
    const Engine::Bounds& box = car.CarBounds();
    for (const CarActor* other : cars) {
        if (other == &car || other->IsRespawning() || !other->gameObject()->activeInHierarchy()) continue;
        if (Overlap(car.DistanceFromStart(), box.extents.z, other->DistanceFromStart(), other->CarBounds().extents.z) &&
            Overlap(car.LateralOffset(), box.extents.x, other->LateralOffset(), other->CarBounds().extents.x))
            return true;
    }
    for (ObstacleBounds* obstacle : RaceTrackObstaclesRegister::Instance().GetAllObstacleBoundsOfType(EObstaclesRequestFlags::Lethal, false)) {
        if (!Overlap(car.DistanceFromStart(), box.extents.z, obstacle->DistanceFromRaceTrackStart(), obstacle->ExtentAlongRoad()))
            continue;
        // Overlap wants a centre and a half width: edges at 1 and 4 become 2.5 and 1.5. A car of
        // half width 1 at offset 0 only touches that obstacle, as 2.5 is not below 2.5 less the
        // margin.
        const float left = obstacle->LeftSideLateraloffset();
        const float right = obstacle->RightSideLateralOffset();
        if (Overlap(car.LateralOffset(), box.extents.x, (left + right) * 0.5f, (right - left) * 0.5f)) return true;
    }
    return false;
}

void RaceSession::OnCarCrashed(CarActor* car, const CarCrashData&) {
    if (const int i = IndexOf(car); i >= 0) ++report.cars[static_cast<size_t>(i)].obstacleCrashes;
}

void RaceSession::OnCarFell(CarActor* car, const CarCrashData&) {
    if (const int i = IndexOf(car); i >= 0) ++report.cars[static_cast<size_t>(i)].falls;
}

void RaceSession::OnCarRespawned(CarActor* car) {
    const int i = IndexOf(car);
    if (i < 0) return;
    CarRaceStats& stats = report.cars[static_cast<size_t>(i)];
    ++stats.respawns;
    if (OverlapsAnything(*car)) ++stats.respawnOverlaps;
    CarWatch& watch = watches[static_cast<size_t>(i)];
    watch.offRoadStreak = 0.0f;
    // A respawn may put the car well back; its progress counts from where it starts again.
    watch.lastProgressDistance = car->DistanceFromStart();
    // Without this, time spent crashed would count towards stuckSeconds.
    watch.lastProgressTime = raceTime;
}

void RaceSession::OnCarFinished(CarActor* car) {
    const int i = IndexOf(car);
    if (i < 0) return;
    CarRaceStats& stats = report.cars[static_cast<size_t>(i)];
    // A repeated event must not raise finishedCount again, or the race would end before its last
    // car.
    if (stats.finished) return;
    stats.finished = true;
    stats.finishSeconds = raceTime;
    stats.place = ++finishedCount;
    MoveToLayer(*car->transform(), GameLayers::FinishedCar);
}

// A layer belongs to a single object, so the car's children need it set as well, however deep they
// sit.
void RaceSession::MoveToLayer(Engine::Transform& root, int layer) {
    root.gameObject()->SetLayer(layer);
    for (int i = 0; i < root.childCount(); ++i) MoveToLayer(*root.GetChild(i), layer);
}

// The player's finish does not end the session; UpdateObject goes on until the remaining cars are
// in.
void RaceSession::OnPlayerFinished() { autopilot.Disengage(); }

} // namespace Tarvo::Velorun
