#pragma once

#include <string>
#include <string_view>

namespace Velorun::Fuzz {

// The input is the whole "prefs.json". The game starts on it (profile, settings, switches), earns a
// coin and saves. Every key the game does not own must come out of that save unchanged, and a file
// that is not a JSON object must be kept byte for byte as "prefs.json.corrupt".
class PrefsFileInput {
public:
    static std::string Run(std::string_view input);
};

} // namespace Velorun::Fuzz
