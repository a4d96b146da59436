#pragma once

#include "src/core/Action.h"
#include "src/render_scenes/RenderScene.h"

namespace Tarvo::Velorun {

class CarVisualConfigurator;

// The upgrade screen's car. The scene's animations are wired to the events; the tier-up animation calls
// back at the moment the car is swapped and when it ends.
class PitStopRenderScene : public RenderScene {
public:
    Engine::Ref<CarVisualConfigurator> car;

    Action<> onUpgradeSpec;
    Action<> onUpgradeTierStart;
    Action<> onUpgradeTierReplace;
    Action<> onUpgradeTierParkBack;
    Action<> onUpgradeTierFinish;

    CarVisualConfigurator* CurrentCar() const { return car.Get(); }

    // That tier of the car in the profile's selected skin, tire and neon. A car or tier missing from the
    // bank (logged) leaves the car as it was.
    void SetCar(int carId, int carTier);
    void PlayUpgradeSpec();
    void PlayUpgradeTier(Action<> onCarReplace, Action<> onFinish);

    // Called by the tier-up animation.
    void OnCarReplce();
    void OnCarParkBack();
    void OnCarLevelUpFinish();

private:
    Action<> carReplaceCallback;
    Action<> levelUpFinishCallback;
};

} // namespace Tarvo::Velorun
