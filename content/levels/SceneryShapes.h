#pragma once

#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// The primitive a scenery kind is drawn with; stored as its number.
enum class SceneryMesh { Box = 0, Cylinder = 1, Cone = 2 };

// A scenery kind's shape and size in metres at scale 1, standing on its pivot.
struct SceneryShape {
    std::string kind;
    SceneryMesh mesh = SceneryMesh::Box;
    Engine::Vector3 size = Engine::Vector3::one();

    template <class F>
    void DescribeFields(F& f) {
        f("kind", kind);
        f("mesh", mesh);
        f("size", size);
    }
};

// Every scenery kind the levels place, loaded from "Parameters/SceneryShapes"; a kind it does not list is
// drawn as its Fallback.
class SceneryShapes : public Engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Parameters/SceneryShapes";

    std::vector<SceneryShape> Shapes;
    SceneryShape Fallback;

    // The loaded asset; defaults (with an error logged) when it cannot be loaded.
    static const SceneryShapes& Instance();
    const SceneryShape& ShapeOf(const std::string& kind) const;

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    template <class F>
    void DescribeFields(F& f) {
        f("Shapes", Shapes);
        f("Fallback", Fallback);
    }
};

} // namespace Tarvo::Velorun
