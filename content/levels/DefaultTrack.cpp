/*
 * Makes a straight, flat level document from constants alone, so it needs no file. The slices run
 * along z, and the finish camera is placed from the same spacing and count.
 */
#include "content/levels/DefaultTrack.h"

namespace Tarvo::Velorun {
namespace {

constexpr float Width = 10.0f;
constexpr float SliceSpacing = 2.0f;
// 301 slices leave 300 gaps of 2, hence 600.
constexpr int SliceCount = 301;  // 600 m, about a shipped level's length

} // namespace

LevelDocument DefaultTrack::Make(const std::string& name) {
    LevelDocument document;
    document.name = name;
    document.normalizedTrackStartPoint = 0.05f;
    document.normalizedTrackFinishPoint = 0.9f;
    document.profiles.push_back(RoadProfile::Flat(Width));
    for (int i = 0; i < SliceCount; ++i) {
        LevelDocument::Slice slice;
        slice.distanceFromStart = SliceSpacing * static_cast<float>(i);
        slice.position = {0.0f, 0.0f, slice.distanceFromStart};
        document.roadSlices.push_back(slice);
    }
    // Beside the finish line, looking back at the cars as they cross it.
    const float finish = document.normalizedTrackFinishPoint * SliceSpacing * static_cast<float>(SliceCount - 1);
    // The finish lies at 0.9 * 2 * 300 = 540, so the camera stands at z 550, 8 to the side and 3
    // up, turned back towards the line.
    CameraByAspectSettings::Entry camera;
    camera.position = {8.0f, 3.0f, finish + 10.0f};
    camera.rotation = Engine::Quaternion::LookRotation(Engine::Vector3(0.0f, 0.0f, finish) - camera.position);
    camera.fieldOfView = 55.0f;
    document.finishCamera.entries.push_back(camera);
    return document;
}

} // namespace Tarvo::Velorun
