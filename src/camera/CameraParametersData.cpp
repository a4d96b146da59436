/*
 * Scales the stored field of view by the screen's shape.
 */
#include "src/camera/CameraParametersData.h"

#include "engine/platform/Screen.h"

namespace Tarvo::Velorun {

float CameraParametersData::StartScreenFov() const {
    const float width = static_cast<float>(Engine::Screen::width());
    // Without a width the reference ratio is used and the stored value comes back. A 1080 by 2400
    // screen gives 2.2222, which turns 50 into 62.5.
    const float heightToWidth = width > 0.0f ? static_cast<float>(Engine::Screen::height()) / width : 1.7777778f;
    return m_StartScreenFov * heightToWidth / 1.7777778f;
}

} // namespace Tarvo::Velorun
