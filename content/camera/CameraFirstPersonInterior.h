#pragma once

namespace Engine {
class Camera;
}

namespace Tarvo::Velorun {
class CameraFirstPersonModeHandler;
}

namespace Tarvo::Velorun::Content {

// The driver's view of the car from inside: a dashboard, the bonnet's rear edge and a steering wheel,
// built under the camera, inactive until the first-person camera is switched on.
class CameraFirstPersonInterior {
public:
    static constexpr const char* ObjectName = "CameraFirstPersonInterior";

    static CameraFirstPersonModeHandler* Create(Engine::Camera& camera);
};

} // namespace Tarvo::Velorun::Content
