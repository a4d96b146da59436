#include "content/levels/LevelPrefabs.h"

#include "src/level/Constants.h"
#include "src/level/GameLayers.h"
#include "src/level/LevelDocumentReader.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/level/Tags.h"
#include "src/track/RaceTrackBlockRespawnAreaModifier.h"
#include "src/track/RaceTrackRespawnAreaLateralOffsetModifier.h"
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "src/track/RoadMeshBuilder.h"
#include "src/track/TransformsPathData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

#include <filesystem>

namespace Tarvo::Velorun {
namespace {

using Engine::GameObject;

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

void AddAreaModifiers(const LevelDocument& document, GameObject* root, LevelPrefabConfig& config) {
    GameObject* holder = Child(root, "RaceTrackAreaModifiers");
    for (const LevelDocument::AreaModifier& area : document.raceTrackAreaModifiers) {
        RaceTrackAreaModifierBase* modifier = nullptr;
        if (area.type == LevelDocument::BlockRespawnType) {
            modifier = Child(holder, "BlockRespawnArea")->AddComponent<RaceTrackBlockRespawnAreaModifier>();
        } else {
            auto* offset = Child(holder, "RespawnLateralOffsetArea")->AddComponent<RaceTrackRespawnAreaLateralOffsetModifier>();
            offset->m_Parameters.lateralOffset = area.lateralOffset;
            modifier = offset;
        }
        modifier->areaNormalizedRange = FloatRange(area.start, area.end);
        config.raceTrackAreaModifiers.push_back(modifier);
    }
}

void AddPaths(const LevelDocument& document, GameObject* root) {
    GameObject* holder = Child(root, "Paths");
    for (const LevelDocument::PathMarkers& markers : document.pathMarkers) {
        GameObject* pathObject = Child(holder, markers.name);
        auto* path = pathObject->AddComponent<TransformsPathData>();
        for (size_t i = 0; i < markers.points.size(); ++i) {
            GameObject* marker = Child(pathObject, "Marker" + std::to_string(i));
            marker->transform()->SetLocalPosition(markers.points[i].position);
            marker->transform()->SetLocalRotation(markers.points[i].rotation);
            path->pathTransforms.emplace_back(marker->transform());
        }
    }
}

void AddWallsAndScenery(const LevelDocument& document, GameObject* root, const RoadSlicesMap& map) {
    GameObject* walls = Child(root, "Walls");
    // Short straight pieces follow the road's curves closely enough to keep cars on it.
    constexpr float MaxWallPieceLength = 8.0f;
    constexpr float WallThickness = 0.5f;
    for (const LevelDocument::Wall& wall : document.walls) {
        const float length = wall.to - wall.from;
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / MaxWallPieceLength)));
        const float pieceLength = length / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            const RoadSlice middle = map.EvaluateByDistance(wall.from + pieceLength * (static_cast<float>(i) + 0.5f));
            GameObject* object = Child(walls, "Wall");
            object->SetTag(Tags::Wall);
            const float outward = static_cast<float>(wall.side) * WallThickness * 0.5f;
            object->transform()->SetLocalPosition(
                middle.GetRoadSlicePointByLateralOffset(static_cast<float>(wall.side) * middle.width * 0.5f).position +
                middle.right * outward + middle.Normal() * (wall.height * 0.5f));
            object->transform()->SetLocalRotation(middle.Rotation());
            object->AddComponent<Engine::BoxCollider>()->SetSize({WallThickness, wall.height, pieceLength + 0.2f});
        }
    }
    GameObject* scenery = Child(root, "Scenery");
    for (const LevelDocument::Scenery& item : document.scenery) {
        GameObject* object = Child(scenery, item.kind);
        object->transform()->SetLocalPosition(item.position);
        object->transform()->SetLocalRotation(item.rotation);
        object->transform()->SetLocalScale(item.scale);
    }
}

} // namespace

GameObject* LevelPrefabs::Build(const LevelDocument& document) {
    GameObject* root = GameObject::Create(document.name);
    auto* config = root->AddComponent<LevelPrefabConfig>();
    config->m_FinishCameraPositionRef = document.finishCamera;
    config->m_PerLayerCullingConfig = document.perLayerCulling;
    config->normalizedTrackStartPoint = document.normalizedTrackStartPoint;
    config->normalizedTrackFinishPoint = document.normalizedTrackFinishPoint;
    config->obstaclePlacements = document.obstacles;
    *config->roadSlices = document.MakeRoadSlices();

    GameObject* road = Child(root, "Road");
    road->SetLayer(GameLayers::Road);
    // Renderer, collider and road map all stand on the same slices, so rays and the map agree.
    const std::shared_ptr<Engine::Mesh> roadMesh = RoadMeshBuilder::BuildRoadSurfaceMesh(*config->roadSlices);
    road->AddComponent<Engine::MeshFilter>()->SetSharedMesh(roadMesh);
    road->AddComponent<Engine::MeshCollider>()->SetSharedMesh(roadMesh);
    // One section covers the whole generated road.
    auto* section = road->AddComponent<RoadSectionConfig>();
    section->roadSurfaceDetetectionMethodType =
        document.profiles.front().points.front().y > 0.0f ? ERoadSurfaceDetectionMethodType::Circular
                                                         : ERoadSurfaceDetectionMethodType::Flat;
    section->width = document.profiles.front().width;
    section->roadMesh = roadMesh;
    config->roadSectionsConfigs.push_back(section);

    AddAreaModifiers(document, root, *config);
    AddPaths(document, root);
    if (const RoadSlicesMap* map = config->RoadSlicesMap()) AddWallsAndScenery(document, root, *map);
    return root;
}

GameObject* LevelPrefabs::BuildFromPrefab(const Engine::Prefab& prefab) {
    const std::string file = prefab.path() + ".json";
    const Engine::Json* data = prefab.Data();
    if (!data) {
        Engine::Debug::LogError(file + ": level document not found");
        return nullptr;
    }
    LevelDocument document;
    std::vector<std::string> errors;
    if (!LevelDocumentReader::Read(*data, file, document, errors)) {
        for (const std::string& error : errors) Engine::Debug::LogError(error);
        return nullptr;
    }
    return Build(document);
}

int LevelPrefabs::RegisterAll() {
    const std::filesystem::path folder = Engine::Resources::Root() / Constants::LevelPrefabsFolderPath;
    std::error_code error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        Engine::Resources::RegisterPrefab(std::string(Constants::LevelPrefabsFolderPath) + entry.path().stem().string(),
                                          &LevelPrefabs::BuildFromPrefab);
        ++count;
    }
    if (error) Engine::Debug::LogError("Level documents folder cannot be read: " + folder.string());
    return count;
}

} // namespace Tarvo::Velorun
