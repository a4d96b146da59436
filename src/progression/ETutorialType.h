#pragma once

namespace Tarvo::Velorun {

enum class ETutorialType : int { SwipeToMoveTutorial = 0 };

} // namespace Tarvo::Velorun
