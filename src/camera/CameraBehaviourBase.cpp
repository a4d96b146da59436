/*
 * Gives behaviours without their own calculation a default CameraData, whatever the time step.
 */
#include "src/camera/CameraBehaviourBase.h"

namespace Tarvo::Velorun {

Velorun::CameraData CameraBehaviourBase::CalculateCameraData(float) { return CameraData(); }

} // namespace Tarvo::Velorun
