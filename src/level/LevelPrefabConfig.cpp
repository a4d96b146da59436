#include "src/level/LevelPrefabConfig.h"

#include "src/core/SingletonSlot.h"

namespace Tarvo::Velorun {
namespace {
SingletonSlot<Engine::Ref<LevelPrefabConfig>> s_Current;
} // namespace

LevelPrefabConfig* LevelPrefabConfig::Current() { return s_Current.Get(); }

void LevelPrefabConfig::SetCurrent(LevelPrefabConfig* config) { s_Current.Set(config); }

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
    if (s_Current.Get() == this) s_Current.Set(nullptr);
}

} // namespace Tarvo::Velorun
