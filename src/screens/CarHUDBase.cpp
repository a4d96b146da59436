/*
 * Keeps a UI element over a car by projecting a point of the car into the parent rectangle on each
 * update. The view shows when two flags agree: one from the projection, one from the subclass.
 * Binding sets car and camera before the subclass hook runs; unbinding calls the hook before
 * clearing them.
 */
#include "src/screens/CarHUDBase.h"

#include "src/cars/CarActor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarvo::Velorun::UI {

CarActor* CarHUDBase::TargetCar() const { return targetCar.Get(); }
void CarHUDBase::SetTargetCar(CarActor* car) { targetCar = car; }

void CarHUDBase::Update() {
    const CarActor* car = targetCar.Get();
    if (!lookCam) lookCam = Engine::Camera::main();
    const Engine::Camera* camera = lookCam.Get();
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const auto* parent = rect ? dynamic_cast<const Engine::RectTransform*>(rect->parent()) : nullptr;
    // A missing car, camera or parent rectangle leaves this false, which hides the view and keeps
    // the last position.
    bool onScreen = false;
    if (car && camera && camera->isActiveAndEnabled() && parent) {
        // The default Offset (0, 1, 0) lies along the car's own y axis, so the point tilts with
        // the car.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(car->transform()->TransformPoint(Offset));
        Engine::Vector2 local;
        // z is the distance in front of the camera: a point behind it would come out mirrored.
        if (screen.z > 0.0f && Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y}, local)) {
            rect->SetAnchoredPosition(local);
            onScreen = true;
        }
    }
    inView = onScreen;
    ApplyViewState();
}

void CarHUDBase::BindToCar(CarActor* car) {
    targetCar = car;
    lookCam = Engine::Camera::main();
    OnBind(car);
}

void CarHUDBase::Unbind() {
    OnUnbind(targetCar.Get());
    targetCar = nullptr;
    lookCam = nullptr;
}

void CarHUDBase::SetViewWanted(bool wanted) {
    viewWanted = wanted;
    ApplyViewState();
}

void CarHUDBase::ApplyViewState() {
    Engine::GameObject* view = ViewHolder.Get();
    const bool show = viewWanted && inView;
    if (view && view->activeSelf() != show) view->SetActive(show);
}

} // namespace Tarvo::Velorun::UI
