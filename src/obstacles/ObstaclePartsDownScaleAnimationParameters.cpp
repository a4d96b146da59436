/*
 * Fills the fields from a JSON document through DescribeFields and hands the caller's error list
 * to the reader.
 */
#include "src/obstacles/ObstaclePartsDownScaleAnimationParameters.h"

#include "engine/json/JsonRecord.h"

namespace Tarvo::Velorun {

void ObstaclePartsDownScaleAnimationParameters::ReadJson(const nlohmann::ordered_json& document,
                                                         std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun
