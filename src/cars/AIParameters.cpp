/*
 * Loads the bot tuning in two passes: the record reader fills the described fields, and only if
 * that succeeds are the profiles read by hand, because they may need another asset and must be
 * checked. ReadProfile turns one JSON value into a usable profile or null, and ReadProfiles
 * applies it to the default and to the list. Problems are collected as text with the path of their
 * field, and a bad list entry does not stop the ones after it.
 */
#include "src/cars/AIParameters.h"

#include "src/core/DataAssetInstance.h"

#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun {
namespace {

// Lets the record reader handle an entry's two counts, while aiCarProfile, a string or an object,
// goes through ReadProfile.
struct UsageCounts {
    int minNumber = 0;
    int maxNumber = 0;

    template <class F>
    void DescribeFields(F& f) {
        f("minNumber", minNumber);
        f("maxNumber", maxNumber);
    }
};
} // namespace

const AIParameters& AIParameters::Instance() { return DataAssetInstance<AIParameters>::Get(ResourcePath); }

void AIParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    if (Engine::JsonRecord::FromJson(document, *this, errors)) ReadProfiles(document, errors);
}

std::shared_ptr<const AICarProfile> AIParameters::ReadProfile(const nlohmann::ordered_json& value, const std::string& fieldPath,
                                                              std::vector<std::string>& errors) {
    std::shared_ptr<AICarProfile> profile;
    if (value.is_string()) {
        profile = Engine::Resources::Load<AICarProfile>(value.get<std::string>());
        if (!profile) {
            errors.push_back(fieldPath + ": no AICarProfile asset at '" + value.get<std::string>() + "'");
            return nullptr;
        }
    } else if (value.is_object()) {
        profile = std::make_shared<AICarProfile>();
        std::vector<std::string> profileErrors;
        profile->ReadJson(value, profileErrors);
        // The profile names its own fields only; the prefix completes the path, as in
        // "AICarProfiles[2].aiCarProfile.movementParameters: ...".
        for (const std::string& line : profileErrors) errors.push_back(fieldPath + "." + line);
    } else {
        errors.push_back(fieldPath + ": expected a profile object or the resource path of one");
        return nullptr;
    }
    if (!profile->IsValid()) {
        // A profile loaded from its own asset has already named its missing movement parameters there.
        if (value.is_string()) errors.push_back(fieldPath + ": profile '" + value.get<std::string>() + "' has no movement parameters");
        return nullptr;
    }
    return profile;
}

void AIParameters::ReadProfiles(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    // A missing key keeps the present default, but an unusable value replaces it with null.
    if (const auto found = document.find("DefaultAICarProfile"); found != document.end())
        DefaultAICarProfile = ReadProfile(*found, "DefaultAICarProfile", errors);
    const auto list = document.find("AICarProfiles");
    if (list == document.end()) return;
    if (!list->is_array()) {
        errors.push_back("AICarProfiles: expected array");
        return;
    }
    // Cleared after the array check, so a missing or mistyped key leaves the earlier list alone.
    AICarProfiles.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::ordered_json& entry = (*list)[i];
        const std::string path = "AICarProfiles[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("aiCarProfile")) {
            errors.push_back(path + ": expected {\"aiCarProfile\", \"minNumber\", \"maxNumber\"}");
            continue;
        }
        AICarProfileUsageDefinition usage;
        usage.aiCarProfile = ReadProfile(entry["aiCarProfile"], path + ".aiCarProfile", errors);
        UsageCounts counts;
        std::vector<std::string> countErrors;
        Engine::JsonRecord::FromJson(entry, counts, countErrors);
        // Count errors are reported but do not drop the entry; a null profile does.
        for (const std::string& line : countErrors) errors.push_back(path + "." + line);
        usage.minNumber = counts.minNumber;
        usage.maxNumber = counts.maxNumber;
        if (usage.aiCarProfile) AICarProfiles.push_back(std::move(usage));
    }
}

} // namespace Tarvo::Velorun
