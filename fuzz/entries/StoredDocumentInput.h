#pragma once

#include <string>
#include <string_view>

namespace Velorun::Fuzz {

// The input is the text stored under "PlayerProfile" or "PlayerSettings". The game loads it through
// its own load and patch path; a profile then goes through what a finished race does to it (unlock
// progress, chest, coins, experience and leagues). Whatever was saved must reload to the same document.
class StoredDocumentInput {
public:
    static std::string RunProfile(std::string_view input);
    static std::string RunSettings(std::string_view input);
};

} // namespace Velorun::Fuzz
