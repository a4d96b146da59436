#include "src/level/LevelPrefabConfig.h"

#include "src/core/SingletonRegistry.h"

namespace Tarvo::Velorun {
namespace {
Engine::Ref<LevelPrefabConfig> s_Current;
bool s_ResetRegistered = false;
} // namespace

LevelPrefabConfig* LevelPrefabConfig::Current() { return s_Current.Get(); }

void LevelPrefabConfig::SetCurrent(LevelPrefabConfig* config) {
    if (!s_ResetRegistered) {
        s_ResetRegistered = true;
        SingletonRegistry::RegisterReset([] {
            s_Current = nullptr;
            s_ResetRegistered = false;
        });
    }
    s_Current = config;
}

const Velorun::RoadSlicesMap* LevelPrefabConfig::RoadSlicesMap() {
    if (!m_RoadSlicesMap && roadSlices && !roadSlices->empty())
        m_RoadSlicesMap = std::make_unique<Velorun::RoadSlicesMap>(roadSlices, raceTrackAreaModifiers);
    return m_RoadSlicesMap.get();
}

float LevelPrefabConfig::TrackLength() {
    const Velorun::RoadSlicesMap* map = RoadSlicesMap();
    return map ? map->TrackLength() : 0.0f;
}

void LevelPrefabConfig::OnDestroy() {
    if (s_Current == this) s_Current = nullptr;
}

} // namespace Tarvo::Velorun
