/*
 * Fills a map from a JSON object and looks texts up in it; entries that are not strings are
 * reported and skipped, and the others are kept.
 */
#include "src/services/OrvaneTranslations.h"

namespace Tarvo::Velorun::Services {

void OrvaneTranslations::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    if (!document.is_object()) {
        errors.push_back("the translations are not an object of texts by key");
        return;
    }
    for (const auto& [key, text] : document.items()) {
        if (text.is_string())
            texts[key] = text.get<std::string>();
        else
            errors.push_back(key + ": the text is not a string");
    }
}

const std::string* OrvaneTranslations::Find(const std::string& key) const {
    const auto found = texts.find(key);
    // The pointer leads into the map, so it must not outlive this table.
    return found == texts.end() ? nullptr : &found->second;
}

} // namespace Tarvo::Velorun::Services
