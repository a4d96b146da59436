#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velorun::Fuzz {

// One way outside bytes enter the game. Run feeds the input through the game's own loading code and
// returns what went wrong beyond a crash (a broken property), or an empty string. It expects a
// private preference data folder and an engine loop to be set up by its caller.
struct FuzzTarget {
    const char* name; // also the folder of its corpus and regression inputs
    std::string (*run)(std::string_view input);

    static const std::vector<FuzzTarget>& All();
    // Null for an unknown name.
    static const FuzzTarget* Find(std::string_view name);
};

} // namespace Velorun::Fuzz
