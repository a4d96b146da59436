#include "content/ui/GameWindows.h"

#include "content/ui/GameplayScreenLayout.h"

namespace Tarvo::Velorun::Content {

const std::vector<WindowBuilder>& GameWindows() {
    static const std::vector<WindowBuilder> windows = {
        &BuildGameplayScreenUI,
    };
    return windows;
}

} // namespace Tarvo::Velorun::Content
