/*
 * Loads the scenery shape list through the shared asset instance and looks shapes up by kind name.
 */
#include "content/levels/SceneryShapes.h"

#include "src/core/DataAssetInstance.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"

namespace Tarvo::Velorun {

const SceneryShapes& SceneryShapes::Instance() { return DataAssetInstance<SceneryShapes>::Get(ResourcePath); }

const SceneryShape& SceneryShapes::ShapeOf(const std::string& kind) const {
    // The first entry wins when a kind is listed twice, and the returned reference points into
    // this asset.
    for (const SceneryShape& shape : Shapes)
        if (shape.kind == kind) return shape;
    return Fallback;
}

void SceneryShapes::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun
