#pragma once

#include "engine/resources/Asset.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Services {

// One language's texts by localization key: a JSON object of "key": "text" under Localization/.
class OrvaneTranslations : public Engine::DataAsset {
public:
    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    // Null when the key has no text.
    const std::string* Find(const std::string& key) const;

private:
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace Tarvo::Velorun::Services
