/*
 * Loads level content and tracks which instance is current. The immediate and the background route
 * both end in Adopt, which either makes the new instance current or logs an error. The road map is
 * derived from the instance's slices when first asked for.
 */
#include "src/level/LevelPrefabConfig.h"

#include "src/core/DelayedResourceRequestWrapper.h"
#include "src/core/GameLog.h"
#include "src/core/SingletonSlot.h"
#include "src/level/Constants.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun {
namespace {
SingletonSlot<Engine::Ref<LevelPrefabConfig>> s_Current;
} // namespace

LevelPrefabConfig* LevelPrefabConfig::Current() { return s_Current.Get(); }

// Only changes the slot; the previous instance is not destroyed here.
void LevelPrefabConfig::SetCurrent(LevelPrefabConfig* config) { s_Current.Set(config); }

namespace {

// The instance's config becomes current; content without one is refused and destroyed.
void Adopt(Engine::GameObject* instance, const std::string& path) {
    auto* config = instance ? instance->GetComponent<LevelPrefabConfig>() : nullptr;
    if (!config) {
        Engine::Debug::LogError("Level content '" + path + "' could not be built");
        if (instance) Engine::Destroy(instance);
        return;
    }
    LevelPrefabConfig::SetCurrent(config);
}

} // namespace

// Unlike Load, this leaves an existing current instance in the world. A prefab that did not load
// reaches Adopt as null and is logged there.
void LevelPrefabConfig::PerformInitialSetup(const std::string& levelPrefabName) {
    const std::string path = std::string(Constants::LevelPrefabsFolderPath) + levelPrefabName;
    GameLog::Log("PerformInitialSetup" + path);
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
    Adopt(prefab ? Engine::Instantiate(prefab) : nullptr, path);
}

std::shared_ptr<DelayedResourceRequestWrapper> LevelPrefabConfig::Load(const std::string& levelPrefabName) {
    // The old content goes before the request starts, so a failed load leaves nothing current.
    if (LevelPrefabConfig* current = Current()) {
        Engine::Destroy(current->gameObject());
        SetCurrent(nullptr);
    }
    // The callback captures the path by value because it runs after this function has returned.
    const std::string path = std::string(Constants::LevelPrefabsFolderPath) + levelPrefabName;
    return std::make_shared<DelayedResourceRequestWrapper>(
        Engine::Resources::LoadAsync<Engine::Prefab>(path), Action<Engine::ResourceRequest&>([path](Engine::ResourceRequest& request) {
            // The cast gives null for a missing asset or one of another type, and Adopt reports
            // both.
            const auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(request.asset());
            Adopt(prefab ? Engine::Instantiate(prefab) : nullptr, path);
        }));
}

// An empty road caches nothing, so a later call can still build the map. Once built it is not
// rebuilt, so slices and modifiers must be filled in before the first call.
const Velorun::RoadSlicesMap* LevelPrefabConfig::RoadSlicesMap() {
    if (!m_RoadSlicesMap && roadSlices && !roadSlices->empty())
        m_RoadSlicesMap = std::make_unique<Velorun::RoadSlicesMap>(roadSlices, raceTrackAreaModifiers);
    return m_RoadSlicesMap.get();
}

// Gives 0 without slices, which also makes the finish distance 0.
float LevelPrefabConfig::TrackLength() {
    const Velorun::RoadSlicesMap* map = RoadSlicesMap();
    return map ? map->TrackLength() : 0.0f;
}

// The check matters when a new instance has become current before the old one is destroyed: the
// old one must not clear the new one's slot.
void LevelPrefabConfig::OnDestroy() {
    if (s_Current.Get() == this) s_Current.Set(nullptr);
}

} // namespace Tarvo::Velorun
