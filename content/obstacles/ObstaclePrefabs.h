#pragma once

#include "src/level/LevelDocument.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Tarvo::Velorun {

class LevelPrefabConfig;

// The obstacles a level document places on its road, one prefab "Obstacles/<Kind>" per kind.
class ObstaclePrefabs {
public:
    static constexpr const char* Folder = "Obstacles/";
    // Road width a moving hazard covers, as a fraction of the road (one lane of three).
    static constexpr float SweepWidthFraction = 1.0f / 3.0f;

    static const std::vector<std::string>& Kinds();
    static bool IsKnownKind(const std::string& kind);
    static void RegisterAll();
    // Built switched off so it can be placed before it wakes; null and an error for an unknown kind.
    static Engine::GameObject* Build(const std::string& kind);
    // Instantiates the placement's prefab under parent on the level's road and switches it on. An unknown kind
    // logs an error naming the level and the kind, and places nothing.
    static Engine::GameObject* Place(const LevelDocument::Obstacle& placement, const std::string& levelName,
                                     LevelPrefabConfig& level, Engine::Transform* parent);
};

} // namespace Tarvo::Velorun
