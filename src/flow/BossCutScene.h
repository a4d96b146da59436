#pragma once

#include "src/core/Action.h"
#include "src/core/MonoObjectWithStaticReference.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Tarvo::Velorun {

class CarActor;
class LevelPrefabConfig;

// Before a boss race: both cars roll up to their grid spots while a figure down the road arrives; after
// the player's start tap the figure counts down and the race begins. Lives hidden in the main scene.
class BossCutScene : public MonoObjectWithStaticReference<BossCutScene> {
public:
    float carArriveDist = 5.0f;
    float carArriveTime = 2.0f;
    float distanceFromPlayer = 10.0f;
    float arriveDuration = 5.0f;
    float countdownDuration = 3.0f;
    Engine::Ref<Engine::Animator> dummyAnim;
    Engine::Ref<Engine::Transform> cameraTarget;
    std::string arriveTrigger;
    std::string dummyCountdownTrigger;

    void Awake() override;

    Engine::Transform* CameraTarget() const { return cameraTarget.Get(); }
    // The arrival has started and not yet called back.
    bool IsArriving() const { return static_cast<bool>(arriveCallback); }
    void Hide();
    void Show();
    void SetData(LevelPrefabConfig* level, CarActor* player, CarActor* boss);
    void PlayArrive(Action<> onFinish);
    void PlayCoundown(Action<> onFinish);

private:
    // Puts the car carArriveDist back along the road and rolls it to where it stood.
    Engine::Tween RollIn(CarActor* car, Engine::Vector3 forward, Engine::Tween& previous);
    void FinishArrive();
    void FinishCountdown();

    Engine::Ref<LevelPrefabConfig> levelPrefabConfig;
    Engine::Ref<CarActor> playerCar;
    Engine::Ref<CarActor> bossCar;
    Action<> arriveCallback;
    Action<> countdownCallback;
    Engine::Tween playerArriveTween;
    Engine::Tween bossArriveTween;
    Engine::Vector3 dummyStartPos;
    Engine::Quaternion dummyStartRot;
};

} // namespace Tarvo::Velorun
