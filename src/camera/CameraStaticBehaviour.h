#pragma once

#include "src/camera/CameraBehaviourBase.h"

namespace Tarvo::Velorun {

// Holds the camera where it was when enabled; the start of a blend from a fixed pose.
class CameraStaticBehaviour : public CameraBehaviourBase {
public:
    Velorun::CameraData CameraData() const override { return m_CameraData; }
    void Enable(bool calculateOnlyMode) override;
    void Disable() override {}

private:
    Velorun::CameraData m_CameraData;
};

} // namespace Tarvo::Velorun
