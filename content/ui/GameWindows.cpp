#include "content/ui/GameWindows.h"

namespace Tarvo::Velorun::Content {

const std::vector<WindowBuilder>& GameWindows() {
    static const std::vector<WindowBuilder> windows = {
    };
    return windows;
}

} // namespace Tarvo::Velorun::Content
