#include "src/flow/Level.h"

namespace Tarvo::Velorun {

void Level::TryShowChestUnlockUI() { ShowUpgradeUI(); }

} // namespace Tarvo::Velorun
