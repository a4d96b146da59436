#pragma once

#include "src/level/LevelDocument.h"

#include "engine/json/Json.h"

namespace Tarvo::Velorun {

// Writes a level document compactly: positions to the millimetre, directions to 1e-4.
class LevelDocumentWriter {
public:
    static Engine::Json ToJson(const LevelDocument& document);
    // One slice or placement per line keeps files small and diffs readable.
    static std::string ToText(const LevelDocument& document);
};

} // namespace Tarvo::Velorun
