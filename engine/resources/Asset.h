#pragma once

#include "engine/core/Object.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {

// Something loaded by resource path.
class Asset : public Object {
public:
    const std::string& path() const { return resourcePath; }

private:
    friend class Resources;
    std::string resourcePath;
};

// An asset read from a JSON document "<path>.json" under the resource folder.
class DataAsset : public Asset {
public:
    // Fills the asset from its document. Problems go to errors; the asset keeps defaults where they occur.
    virtual void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) = 0;
};

} // namespace Engine
