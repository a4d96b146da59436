/*
 * Turns a list of camera poses keyed by aspect into one pose for the current screen. The
 * no-argument lookup only picks the aspect and hands it to the other, which sorts, clamps and
 * interpolates.
 */
#include "src/level/CameraByAspectSettings.h"

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Tarvo::Velorun {
namespace {

Tarvo::CameraParameters ToParameters(const CameraByAspectSettings::Entry& entry) {
    return {entry.position, entry.rotation, entry.fieldOfView};
}

} // namespace

Tarvo::CameraParameters CameraByAspectSettings::GetCameraParametersByCurrentAspect() const {
    if (const Engine::Camera* camera = Engine::Camera::main()) return GetCameraParametersByAspect(camera->aspect());
    const float height = static_cast<float>(Engine::Screen::height());
    // A zero height would divide by zero, so 9:16 stands in.
    return GetCameraParametersByAspect(height > 0.0f ? static_cast<float>(Engine::Screen::width()) / height : Aspect_9x16);
}

Tarvo::CameraParameters CameraByAspectSettings::GetCameraParametersByAspect(float aspect) const {
    if (entries.empty()) return {};
    // Entries may come in any order; sorting a copy keeps this const method from changing them.
    std::vector<Entry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.aspect < b.aspect; });
    if (aspect <= sorted.front().aspect) return ToParameters(sorted.front());
    for (size_t i = 1; i < sorted.size(); ++i) {
        // Stops at the first entry not below the aspect: 0.5 between 0.4737 and 0.5625 gives t of
        // about 0.3.
        if (aspect > sorted[i].aspect) continue;
        const float t = Engine::Mathf::InverseLerp(sorted[i - 1].aspect, sorted[i].aspect, aspect);
        return CameraParameters::Lerp(ToParameters(sorted[i - 1]), ToParameters(sorted[i]), t);
    }
    return ToParameters(sorted.back());
}

} // namespace Tarvo::Velorun
