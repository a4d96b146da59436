#include "src/flow/Level.h"

namespace Tarvo::Velorun {

void Level::ShowShopUI() { ShowBossUnlockUI(); }

} // namespace Tarvo::Velorun
