#pragma once

#include <string>
#include <string_view>

namespace Velorun::Fuzz {

// The input is a level document file. It is read as the game reads a level file, and a document the
// reader accepts is built into the level object (road, colliders, obstacles, scenery) and destroyed.
class LevelDocumentInput {
public:
    static std::string Run(std::string_view input);
};

} // namespace Velorun::Fuzz
