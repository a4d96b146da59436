#pragma once

#include "src/level/CameraByAspectSettings.h"
#include "src/level/LevelDocument.h"
#include "src/level/PerLayerCullingConfig.h"
#include "src/track/RaceTrackAreaModifierBase.h"
#include "src/track/RoadSectionConfig.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/Behaviour.h"

#include <string>

#include <memory>
#include <optional>
#include <vector>

namespace Tarvo {
class DelayedResourceRequestWrapper;
}

namespace Tarvo::Velorun {

// The root of a level's content: road slices, area modifiers, finish camera and culling.
class LevelPrefabConfig : public Engine::Behaviour {
public:
    CameraByAspectSettings m_FinishCameraPositionRef;
    std::optional<Velorun::PerLayerCullingConfig> m_PerLayerCullingConfig;
    float normalizedTrackStartPoint = 0.0f;
    float normalizedTrackFinishPoint = 1.0f;
    std::vector<RaceTrackAreaModifierBase*> raceTrackAreaModifiers;
    std::vector<RoadSectionConfig*> roadSectionsConfigs;
    std::shared_ptr<std::vector<RoadSlice>> roadSlices = std::make_shared<std::vector<RoadSlice>>();
    // Obstacles in road coordinates; they are spawned by the obstacle system.
    std::vector<LevelDocument::Obstacle> obstaclePlacements;

    static LevelPrefabConfig* Current();
    static void SetCurrent(LevelPrefabConfig* config);
    // Loads "LevelPrefabs/<name>" at once and makes its instance current.
    static void PerformInitialSetup(const std::string& levelPrefabName);
    // Destroys the current content and loads the named one in the background; the wrapper's completion
    // makes the new instance current. Until then nothing is current.
    static std::shared_ptr<DelayedResourceRequestWrapper> Load(const std::string& levelPrefabName);

    const CameraByAspectSettings& FinishCameraPositionRef() const { return m_FinishCameraPositionRef; }
    const Velorun::PerLayerCullingConfig* PerLayerCullingConfig() const {
        return m_PerLayerCullingConfig ? &*m_PerLayerCullingConfig : nullptr;
    }
    float NormalizedTrackStartPoint() const { return normalizedTrackStartPoint; }
    float NormalizedTrackFinishPoint() const { return normalizedTrackFinishPoint; }

    // Built on first use; none without slices.
    const Velorun::RoadSlicesMap* RoadSlicesMap();
    int RoadSlicesCount() const { return static_cast<int>(roadSlices ? roadSlices->size() : 0); }
    float TrackLength();
    float TrackFinishPointDistanceFromStart() { return normalizedTrackFinishPoint * TrackLength(); }

    void OnDestroy() override;

private:
    std::unique_ptr<Velorun::RoadSlicesMap> m_RoadSlicesMap;
};

} // namespace Tarvo::Velorun
