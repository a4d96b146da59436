#pragma once

#include "src/level/LevelDocument.h"

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// Reads a level document strictly: every field must be there with the right type, every profile must
// have seven points, and there must be a road: a profile and two slices. Errors read "<file>: <field path>: <problem>"; on any error nothing is written.
class LevelDocumentReader {
public:
    static bool Read(const Engine::Json& document, const std::string& file, LevelDocument& out,
                     std::vector<std::string>& errors);
    static bool ReadFile(const std::string& path, LevelDocument& out, std::vector<std::string>& errors);
};

} // namespace Tarvo::Velorun
