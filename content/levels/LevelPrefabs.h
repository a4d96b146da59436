#pragma once

#include "src/level/LevelDocument.h"

#include <string>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace Tarvo::Velorun {

// Level content: one prefab per document under resources/LevelPrefabs/, built from the document.
class LevelPrefabs {
public:
    // Registers "LevelPrefabs/<name>" for every document found; returns how many.
    static int RegisterAll();
    // The level object: LevelPrefabConfig on the root, the road, area modifiers, paths, walls, scenery and
    // the placed obstacles under "Obstacles".
    static Engine::GameObject* Build(const LevelDocument& document);
    // Reads the prefab's document; a missing or bad one is reported (file and field) and the level is
    // built as a DefaultTrack under its name.
    static Engine::GameObject* BuildFromPrefab(const Engine::Prefab& prefab);
};

} // namespace Tarvo::Velorun
