#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace Tarvo::Velorun {
class CarActor;
}

namespace Tarvo::Velorun::UI {

// A billboard floating over one car. The interface has only screen-space canvases, so a billboard is an
// element of the car HUD canvas that follows, every frame, the screen point of Offset in the car's local
// space as its camera sees it; it hides while that point is behind the camera or there is no camera.
// Billboards are anchored at their parent's centre.
class CarHUDBase : public Engine::Behaviour {
public:
    Engine::Vector3 Offset{0.0f, 1.0f, 0.0f};
    // The visible part; shown while the car is in view and the subclass has something to show.
    Engine::Ref<Engine::GameObject> ViewHolder;
    // The camera it follows the car through; the main camera when bound, or as soon as there is one.
    Engine::Ref<Engine::Camera> lookCam;

    CarActor* TargetCar() const;
    void SetTargetCar(CarActor* car);

    void Update() override;
    virtual void OnBind(CarActor* car) = 0;
    virtual void OnUnbind(CarActor* car) = 0;

    void BindToCar(CarActor* car);
    void Unbind();

    // The car's point was on the screen in the last update.
    bool IsInView() const { return inView; }

protected:
    // Whether the subclass has something to show now.
    void SetViewWanted(bool wanted);

private:
    void ApplyViewState();

    Engine::Ref<CarActor> targetCar;
    bool viewWanted = true;
    bool inView = false;
};

} // namespace Tarvo::Velorun::UI
