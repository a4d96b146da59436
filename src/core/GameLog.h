#pragma once

#include <string_view>

namespace Tarvo {

// Highlighted diagnostic lines, written only when the build allows game logging.
class GameLog {
public:
    // On by default on desktop, as in the editor; the distribution channel may switch it off.
    static bool LogEnable();
    static void SetLogEnable(bool enabled);
    static void Log(std::string_view msg);
};

} // namespace Tarvo
