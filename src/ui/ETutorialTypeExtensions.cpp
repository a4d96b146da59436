/*
 * Maps a tutorial type to its window's name; unlisted values fall through to an empty view.
 */
#include "src/ui/ETutorialTypeExtensions.h"

namespace Tarvo::Velorun::UI {

std::string_view TutorialWindowName(ETutorialType type) {
    switch (type) {
    case ETutorialType::SwipeToMoveTutorial: return "SwipeToMoveTutorialUI";
    }
    return {};
}

} // namespace Tarvo::Velorun::UI
