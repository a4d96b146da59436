/*
 * Runs the two timed steps before a boss race. SetData supplies the level and the cars; PlayArrive
 * then shows the scene, places it on the road ahead of the player and rolls the cars in, and
 * PlayCoundown triggers the countdown animation. Each step ends on a timer, not on its animation,
 * and hands control back through a callback stored until then.
 */
#include "src/flow/BossCutScene.h"

#include "src/cars/CarActor.h"
#include "src/core/TimersManager.h"
#include "src/level/LevelPrefabConfig.h"

#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Tarvo::Velorun {

void BossCutScene::Awake() {
    MonoObjectWithStaticReference<BossCutScene>::Awake();
    // A duplicate instance stops here, before it records a pose or hides itself.
    if (IsOtherInstanceExists()) return;
    if (dummyAnim) {
        dummyStartPos = dummyAnim->transform()->localPosition();
        dummyStartRot = dummyAnim->transform()->localRotation();
    }
    Hide();
}

void BossCutScene::Hide() { gameObject()->SetActive(false); }

void BossCutScene::Show() {
    if (dummyAnim) {
        dummyAnim->transform()->SetLocalPosition(dummyStartPos);
        dummyAnim->transform()->SetLocalRotation(dummyStartRot);
    }
    gameObject()->SetActive(true);
}

void BossCutScene::SetData(LevelPrefabConfig* level, CarActor* player, CarActor* boss) {
    levelPrefabConfig = level;
    playerCar = player;
    bossCar = boss;
}

void BossCutScene::PlayArrive(Action<> onFinish) {
    Show();
    if (dummyAnim && !arriveTrigger.empty()) dummyAnim->SetTrigger(arriveTrigger);
    const RoadSlicesMap* road = levelPrefabConfig ? levelPrefabConfig->RoadSlicesMap() : nullptr;
    // Without a road or a player car the placement is skipped, but the timer below still runs and
    // reports the finish.
    if (road && playerCar) {
        const float distance = playerCar->DistanceFromStart();
        const RoadSlice carSlice = road->EvaluateByDistance(distance, false);
        const RoadSlice sceneSlice = road->EvaluateByDistance(distance + distanceFromPlayer, false);
        // Both cars use the road direction at the player's position, so the boss rolls in parallel
        // to the player.
        playerArriveTween = RollIn(playerCar.Get(), carSlice.forward, playerArriveTween);
        if (bossCar) bossArriveTween = RollIn(bossCar.Get(), carSlice.forward, bossArriveTween);
        transform()->SetPosition(sceneSlice.CenterPointPosition());
        transform()->SetRotation(sceneSlice.Rotation());
        if (cameraTarget) {
            // Without a boss car the player's position counts twice, so the midpoint is the
            // player's own position.
            const Engine::Vector3 boss = bossCar ? bossCar->transform()->position() : playerCar->transform()->position();
            cameraTarget->SetPosition((playerCar->transform()->position() + boss) * 0.5f);
            cameraTarget->SetRotation(playerCar->transform()->rotation());
        }
    }
    arriveCallback = std::move(onFinish);
    // The Ref lets the timer notice that the scene was destroyed before it fired.
    TimersManager::AddTimer(arriveDuration, [self = Engine::Ref<BossCutScene>(this)] {
        if (self) self->FinishArrive();
    });
}

Engine::Tween BossCutScene::RollIn(CarActor* car, Engine::Vector3 forward, Engine::Tween& previous) {
    // A roll still under way is stopped first, or two tweens would drive the same car.
    if (previous.IsActive()) previous.Kill();
    Engine::Transform* body = car->transform();
    const Engine::Vector3 gridSpot = body->position();
    // Moves the transform and the rigidbody together, so that the physics body is not left behind
    // at the old position.
    auto place = [car](Engine::Vector3 at) {
        car->transform()->SetPosition(at);
        if (Engine::Rigidbody* rigidbody = car->Rigidbody()) rigidbody->SetPosition(at);
    };
    place(gridSpot - forward * carArriveDist);
    // With the default values, a car standing at z = 100 on a road along +z starts at 95 and is
    // back at 100 after 2 seconds.
    return Engine::Tweens::To([body] { return body->position(); }, place, gridSpot, carArriveTime).SetTarget(car->gameObject());
}

void BossCutScene::FinishArrive() {
    // Emptied before the call, so IsArriving is already false inside the callback, and an arrival
    // started from there keeps its own callback.
    const Action<> done = std::exchange(arriveCallback, nullptr);
    if (done) done();
}

void BossCutScene::PlayCoundown(Action<> onFinish) {
    if (dummyAnim && !dummyCountdownTrigger.empty()) dummyAnim->SetTrigger(dummyCountdownTrigger);
    countdownCallback = std::move(onFinish);
    TimersManager::AddTimer(countdownDuration, [self = Engine::Ref<BossCutScene>(this)] {
        if (self) self->FinishCountdown();
    });
}

void BossCutScene::FinishCountdown() {
    // Taken out before the call, as in FinishArrive; a later timer that finds it empty does
    // nothing.
    const Action<> done = std::exchange(countdownCallback, nullptr);
    if (done) done();
}

} // namespace Tarvo::Velorun
