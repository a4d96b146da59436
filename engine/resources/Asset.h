#pragma once

#include "engine/core/Object.h"

#include <nlohmann/json.hpp>
#include <filesystem>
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

// An asset read from a file of its own, "<path><extension>" under the resource folder, for the first of
// its type's extensions that exists. A type names them in a static FileExtensions() (a span of
// std::string_view with static storage, leading dot included).
class FileAsset : public Asset {
public:
    // False, with the reason in error, when the file cannot be used; the asset is then not cached.
    virtual bool ReadFile(const std::filesystem::path& file, std::string& error) = 0;
};

} // namespace Engine
