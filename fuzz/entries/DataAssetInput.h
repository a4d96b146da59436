#pragma once

#include <string>
#include <string_view>

namespace Velorun::Fuzz {

// The input is a resource path on its first line and the asset's document after it. The document
// is loaded as that kind of data asset by the resource loader, from a resource folder of its own.
// Every kind of data asset the game ships has one path here.
class DataAssetInput {
public:
    static std::string Run(std::string_view input);
};

} // namespace Velorun::Fuzz
