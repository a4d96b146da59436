/*
 * Gives access to the shared parameter asset and moves its record to and from JSON. Both ways in
 * run Validate, but ImportFromJson replaces the record only on full success, whereas ReadJson
 * fills it directly and hands its findings back to the caller.
 */
#include "src/progression/RewardsAndProgressionGameParameters.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "src/core/DataAssetInstance.h"

#include <algorithm>
#include <cctype>

namespace Tarvo::Velorun {

RewardsAndProgressionGameParameters& RewardsAndProgressionGameParameters::Instance() {
    return DataAssetInstance<RewardsAndProgressionGameParameters>::Get(Path);
}

std::string RewardsAndProgressionGameParameters::ExportToJson() const {
    return Engine::JsonRecord::Dump(Engine::JsonRecord::ToJson(data), 2);
}

void RewardsAndProgressionGameParameters::ImportFromJson(std::string_view json) {
    // Empty text passes this test as well, since all_of is true for an empty range. The unsigned
    // char parameter matters because isspace is undefined for negative values.
    if (std::all_of(json.begin(), json.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        Engine::Debug::LogError("Json is empty!");
        return;
    }
    // Read into a separate record, so that a bad field or a failed validation leaves data
    // untouched.
    RewardsAndProgressionData read;
    Engine::JsonReadErrors errors;
    if (Engine::JsonRecord::FromText(json, read, errors)) {
        for (std::string& problem : read.Validate()) errors.Add(std::move(problem));
    }
    if (!errors.empty()) {
        Engine::Debug::LogError("RewardsAndProgressionParameters not imported: " + errors.Join("; "));
        return;
    }
    data = std::move(read);
}

void RewardsAndProgressionGameParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonReadErrors read;
    Engine::JsonRecord::FromJson(document, data, read);
    // Appended, so lines the caller has already collected stay in place.
    errors.insert(errors.end(), read.lines.begin(), read.lines.end());
    for (std::string& problem : data.Validate()) errors.push_back(std::move(problem));
}

} // namespace Tarvo::Velorun
