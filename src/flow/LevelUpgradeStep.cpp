#include "src/flow/Level.h"

namespace Tarvo::Velorun {

void Level::ShowUpgradeUI() { ShowShopUI(); }

} // namespace Tarvo::Velorun
