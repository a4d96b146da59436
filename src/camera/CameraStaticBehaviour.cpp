/*
 * Reads the pose once on enable; without a camera the earlier stored pose stays.
 */
#include "src/camera/CameraStaticBehaviour.h"

namespace Tarvo::Velorun {

void CameraStaticBehaviour::Enable(bool calculateOnlyMode) {
    CameraBehaviourBase::Enable(calculateOnlyMode);
    if (camera) m_CameraData.ReadFrom(*camera);
}

} // namespace Tarvo::Velorun
