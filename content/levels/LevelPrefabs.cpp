/*
 * Turns level documents into playable object trees. RegisterAll puts a builder behind each
 * document file; when it runs, BuildFromPrefab reads the document and hands it to Build, or falls
 * back to the default track. Build fills the config's road slices first, because the road mesh,
 * colliders, ground, walls and scenery are all derived from them. The config on the root also
 * collects the road section and area modifiers and is passed on to obstacle placement. A LevelLook
 * shares meshes and materials among the parts of one level.
 */
#include "content/levels/LevelPrefabs.h"

#include "content/levels/DefaultTrack.h"
#include "content/levels/RoadTexture.h"
#include "content/levels/SceneryShapes.h"
#include "content/levels/TrackTheme.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "content/obstacles/ObstaclePrefabs.h"

#include "src/level/Constants.h"
#include "src/level/GameLayers.h"
#include "src/level/LevelDocumentReader.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/level/Tags.h"
#include "src/track/RaceTrackBlockRespawnAreaModifier.h"
#include "src/track/RaceTrackRespawnAreaLateralOffsetModifier.h"
#include "src/track/RoadMeshBuilder.h"
#include "src/track/TransformsPathData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace Tarvo::Velorun {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr size_t RoadColliderSlices = 32;

// The shared meshes and colours of one level's look.
struct LevelLook {
    // Must stay declared before wall, whose initialiser reads it. It is only a reference, so the
    // theme has to outlive the look.
    const TrackTheme& theme;
    std::shared_ptr<Engine::Mesh> box = PrimitiveMeshes::Box();
    std::shared_ptr<Engine::Mesh> cylinder = PrimitiveMeshes::Cylinder(10);
    std::shared_ptr<Engine::Mesh> cone = PrimitiveMeshes::Cone(8);
    std::shared_ptr<Engine::Material> wall = Colored(theme.wallColor);
    std::vector<std::shared_ptr<Engine::Material>> scenery;

    explicit LevelLook(const TrackTheme& t) : theme(t) {
        for (const Engine::Color& color : theme.sceneryColors) scenery.push_back(Colored(color));
        // At least one material must exist, since the scenery colour is picked modulo the size of
        // this list.
        if (scenery.empty()) scenery.push_back(Colored({0.7f, 0.7f, 0.7f, 1.0f}));
    }

    static std::shared_ptr<Engine::Material> Colored(Engine::Color color) {
        auto material = std::make_shared<Engine::Material>();
        material->SetColor(color);
        return material;
    }
};

// A level of a league without a theme takes the first; without any theme data, a plain grey road.
const TrackTheme& ThemeOf(const LevelDocument& document) {
    // Static because a reference to it is returned.
    static const TrackTheme plain;
    if (const TrackTheme* theme = TrackTheme::Find(document.league)) return *theme;
    return TrackTheme::All().empty() ? plain : TrackTheme::All().front();
}

void AddVisual(GameObject* object, const std::shared_ptr<Engine::Mesh>& mesh, std::shared_ptr<Engine::Material> material) {
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

void AddAreaModifiers(const LevelDocument& document, GameObject* root, LevelPrefabConfig& config) {
    GameObject* holder = Child(root, "RaceTrackAreaModifiers");
    for (const LevelDocument::AreaModifier& area : document.raceTrackAreaModifiers) {
        RaceTrackAreaModifierBase* modifier = nullptr;
        // Any type other than block respawn is handled as a lateral offset area.
        if (area.type == LevelDocument::BlockRespawnType) {
            modifier = Child(holder, "BlockRespawnArea")->AddComponent<RaceTrackBlockRespawnAreaModifier>();
        } else {
            auto* offset = Child(holder, "RespawnLateralOffsetArea")->AddComponent<RaceTrackRespawnAreaLateralOffsetModifier>();
            offset->m_Parameters.lateralOffset = area.lateralOffset;
            modifier = offset;
        }
        // Both kinds share the base class's range, so it is set once here, after the kind's own
        // parameters.
        modifier->areaNormalizedRange = FloatRange(area.start, area.end);
        config.raceTrackAreaModifiers.push_back(modifier);
    }
}

void AddPaths(const LevelDocument& document, GameObject* root) {
    GameObject* holder = Child(root, "Paths");
    for (const LevelDocument::PathMarkers& markers : document.pathMarkers) {
        GameObject* pathObject = Child(holder, markers.name);
        auto* path = pathObject->AddComponent<TransformsPathData>();
        // Markers are appended in the document's order, so the path runs through its points in
        // that same order.
        for (size_t i = 0; i < markers.points.size(); ++i) {
            GameObject* marker = Child(pathObject, "Marker" + std::to_string(i));
            marker->transform()->SetLocalPosition(markers.points[i].position);
            marker->transform()->SetLocalRotation(markers.points[i].rotation);
            path->pathTransforms.emplace_back(marker->transform());
        }
    }
}

void AddWallsAndScenery(const LevelDocument& document, GameObject* root, const RoadSlicesMap& map, const LevelLook& look) {
    GameObject* walls = Child(root, "Walls");
    // Short straight pieces follow the road's curves closely enough to keep cars on it.
    constexpr float MaxWallPieceLength = 8.0f;
    constexpr float WallThickness = 0.5f;
    for (const LevelDocument::Wall& wall : document.walls) {
        const float length = wall.to - wall.from;
        // Rounding up keeps pieces within the limit: a wall of 20 gives 3 pieces of about 6.67. A
        // wall of length zero still gets one piece, which also avoids dividing by zero below.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / MaxWallPieceLength)));
        const float pieceLength = length / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            // Works as a sign: 1 puts the wall along the slice's right vector, -1 on the opposite
            // edge.
            const float side = static_cast<float>(wall.side);
            const float start = wall.from + pieceLength * static_cast<float>(i);
            // A piece takes its position and rotation from the road at its middle, so it leans
            // with the road there.
            const RoadSlice middle = map.EvaluateByDistance(start + pieceLength * 0.5f);
            const auto edgeAt = [&](const RoadSlice& slice) {
                return slice.GetRoadSlicePointByLateralOffset(side * slice.width * 0.5f).position;
            };
            const Engine::Vector3 middleEdge = edgeAt(middle);
            // On the inside of a bend a straight piece's ends would stick into the road, and a car hugging
            // that edge would hit them head on: move the piece out until both ends clear the edge.
            float clearance = 0.0f;
            for (float end : {start, start + pieceLength}) {
                const Engine::Vector3 local = Engine::Quaternion::Inverse(middle.Rotation()) * (edgeAt(map.EvaluateByDistance(end)) - middleEdge);
                clearance = std::max(clearance, -side * local.x);
            }
            GameObject* object = Child(walls, "Wall");
            object->SetTag(Tags::Wall);
            // The offset includes half the thickness because the box is placed by its centre; the
            // road edge itself is not the box's middle.
            const float outward = side * (WallThickness * 0.5f + clearance);
            // Half the height along the road's normal sets the wall's foot on the surface, on
            // sloped or banked road too.
            object->transform()->SetLocalPosition(middleEdge + middle.right * outward + middle.Normal() * (wall.height * 0.5f));
            object->transform()->SetLocalRotation(middle.Rotation());
            // The extra 0.2 makes neighbouring pieces overlap, as straight pieces at slightly
            // different angles would otherwise leave gaps on the outer side.
            object->AddComponent<Engine::BoxCollider>()->SetSize({WallThickness, wall.height, pieceLength + 0.2f});
            // The visual is a child so its scale leaves the collider alone.
            GameObject* visual = Child(object, "WallMesh");
            // Has to match the collider's size, overlap included, so that cars hit what they see.
            visual->transform()->SetLocalScale({WallThickness, wall.height, pieceLength + 0.2f});
            AddVisual(visual, look.box, look.wall);
        }
    }
    GameObject* scenery = Child(root, "Scenery");
    for (const LevelDocument::Scenery& item : document.scenery) {
        GameObject* object = Child(scenery, item.kind);
        object->transform()->SetLocalPosition(item.position);
        object->transform()->SetLocalRotation(item.rotation);
        // The item's scale sits on the parent and multiplies the shape's own size on the child, so
        // the lift that stands the mesh on the ground scales along.
        object->transform()->SetLocalScale(item.scale);
        const SceneryShape& shape = SceneryShapes::Instance().ShapeOf(item.kind);
        GameObject* visual = Child(object, "Mesh");
        // Standing on the ground at the object's pivot.
        visual->transform()->SetLocalPosition({0.0f, shape.size.y * 0.5f, 0.0f});
        visual->transform()->SetLocalScale(shape.size);
        const std::shared_ptr<Engine::Mesh>& mesh = shape.mesh == SceneryMesh::Cylinder ? look.cylinder
                                                    : shape.mesh == SceneryMesh::Cone   ? look.cone
                                                                                        : look.box;
        const auto& kinds = look.theme.sceneryKinds;
        // Items of one kind share a colour through the kind's place in the theme's list. With 4
        // kinds and 3 colours the fourth kind wraps to colour 0. A kind that is not listed gets
        // the list's size as its index, here 4, and so colour 1.
        const auto kindIndex = static_cast<size_t>(std::find(kinds.begin(), kinds.end(), item.kind) - kinds.begin());
        const size_t colour = kindIndex % look.scenery.size();
        AddVisual(visual, mesh, look.scenery[colour]);
    }
}

// A wide flat slab just under the lowest point of the road.
void AddGround(const std::vector<RoadSlice>& slices, GameObject* root, const LevelLook& look) {
    // A ground colour with no alpha means the theme has no ground. The empty check protects the
    // front() call below.
    if (look.theme.groundColor.a <= 0.0f || slices.empty()) return;
    // Starting from the first slice rather than from a default box keeps the world origin out of
    // the area when the road lies far from it.
    Engine::Bounds area(slices.front().CenterPointPosition(), Vector3::zero());
    for (const RoadSlice& slice : slices) area.Encapsulate(slice.CenterPointPosition());
    constexpr float Margin = 600.0f;
    constexpr float Thickness = 1.0f;
    GameObject* ground = Child(root, "Ground");
    // The slab's top ends up 0.3 below the lowest centre point: for a lowest height of 0 the
    // centre is at -0.8 and the top at -0.3. The gap keeps the slab from showing through the road.
    ground->transform()->SetLocalPosition({area.center.x, area.min().y - 0.3f - Thickness * 0.5f, area.center.z});
    // The margin counts on both sides, so a road spanning 100 gets a slab 1300 across. It has a
    // mesh but no collider, so it is there for the eye alone.
    ground->transform()->SetLocalScale({area.size().x + Margin * 2.0f, Thickness, area.size().z + Margin * 2.0f});
    AddVisual(ground, look.box, LevelLook::Colored(look.theme.groundColor));
}

void AddObstacles(const LevelDocument& document, GameObject* root, LevelPrefabConfig& config) {
    GameObject* holder = Child(root, "Obstacles");
    // Registering again only replaces the same builders, so a level builds even before RegisterAll ran.
    ObstaclePrefabs::RegisterAll();
    // Obstacles are placed under the holder, with the level's name and the config passed along for
    // each one.
    for (const LevelDocument::Obstacle& placement : document.obstacles)
        ObstaclePrefabs::Place(placement, document.name, config, holder->transform());
}

// The road collides in short pieces rather than as one mesh: every wheel ray and body contact then walks
// a small tree, and the broadphase skips the pieces far from the cars. Each piece reaches one quad into
// the next, so a ray down a seam still lands inside a piece instead of grazing two mesh borders.
void AddRoadColliders(const std::vector<RoadSlice>& slices, GameObject* road) {
    // Two slices are needed for a quad, so an empty list or a lone last slice starts no piece.
    // With 301 slices the pieces start at 0, 32 and so on up to 288, ten in all.
    for (size_t first = 0; first + 1 < slices.size(); first += RoadColliderSlices) {
        GameObject* piece = Child(road, "Collider" + std::to_string(first / RoadColliderSlices));
        // The layer is set on the piece because the collider sits there and not on the road
        // object.
        piece->SetLayer(GameLayers::Road);
        // Of the 34 slices asked for, 32 are the step, one closes the last quad and one adds the
        // overlap. The piece from 0 covers slices 0 to 33 and the next starts at 32, so they share
        // one quad.
        piece->AddComponent<Engine::MeshCollider>()->SetSharedMesh(
            RoadMeshBuilder::BuildRoadSurfaceMesh(slices, first, RoadColliderSlices + 2));
    }
}

} // namespace

// Needs a document with at least one profile that has at least one point, as the first of each is
// read without a check. The caller gets the root of the new tree, which carries the
// LevelPrefabConfig.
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
    // This mesh spans the whole road and is for drawing; collision uses the separate pieces made
    // next.
    road->AddComponent<Engine::MeshFilter>()->SetSharedMesh(roadMesh);
    AddRoadColliders(*config->roadSlices, road);
    const LevelLook look(ThemeOf(document));
    auto roadMaterial = LevelLook::Colored(Engine::Color::white());
    roadMaterial->SetMainTexture(RoadTexture::Make(look.theme));
    road->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(roadMaterial);
    // One section covers the whole generated road.
    auto* section = road->AddComponent<RoadSectionConfig>();
    // The first profile decides for the whole road: if its first point is raised above 0, the
    // surface counts as curved and is detected by the circular method, otherwise by the flat one.
    section->roadSurfaceDetetectionMethodType =
        document.profiles.front().points.front().y > 0.0f ? ERoadSurfaceDetectionMethodType::Circular
                                                         : ERoadSurfaceDetectionMethodType::Flat;
    section->width = document.profiles.front().width;
    section->roadMesh = roadMesh;
    config->roadSectionsConfigs.push_back(section);

    AddGround(*config->roadSlices, root, look);
    AddAreaModifiers(document, root, *config);
    AddPaths(document, root);
    // Walls are placed by distance along the road, which needs the map. If there is none, the
    // level is built without walls and scenery.
    if (const RoadSlicesMap* map = config->RoadSlicesMap()) AddWallsAndScenery(document, root, *map, look);
    AddObstacles(document, root, *config);
    return root;
}

GameObject* LevelPrefabs::BuildFromPrefab(const Engine::Prefab& prefab) {
    const std::string file = prefab.path() + ".json";
    // Null data is reported as a missing document and does not reach the reader.
    const Engine::Json* data = prefab.Data();
    LevelDocument document;
    std::vector<std::string> errors;
    if (!data) errors.push_back(file + ": level document not found");
    else if (LevelDocumentReader::Read(*data, file, document, errors)) return Build(document);
    // Reached when the document is missing or the reader rejects it. Whatever was read so far is
    // dropped, and the default track starts from a new document.
    for (const std::string& error : errors) Engine::Debug::LogError(error);
    // The race still goes on, on a plain road under the level's name.
    Engine::Debug::LogWarning(file + ": a plain default road is raced instead");
    // The level's name is the last part of the prefab path, so a path ending in "/Track" builds a
    // root called "Track".
    return Build(DefaultTrack::Make(std::filesystem::path(prefab.path()).filename().string()));
}

int LevelPrefabs::RegisterAll() {
    const std::filesystem::path folder = Engine::Resources::Root() / Constants::LevelPrefabsFolderPath;
    // Passing an error code makes a folder that cannot be opened give an empty loop instead of an
    // exception; the problem is then logged at the end.
    std::error_code error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The file's extension is dropped here, and BuildFromPrefab adds it again for its
        // messages.
        Engine::Resources::RegisterPrefab(std::string(Constants::LevelPrefabsFolderPath) + entry.path().stem().string(),
                                          &LevelPrefabs::BuildFromPrefab);
        // Counts registered files, not usable levels: the documents' contents are not examined
        // until a builder runs.
        ++count;
    }
    if (error) Engine::Debug::LogError("Level documents folder cannot be read: " + folder.string());
    return count;
}

} // namespace Tarvo::Velorun
