#include "src/flow/Level.h"

namespace Tarvo::Velorun {

void Level::ShowProgressUnlockUI() { TryShowChestUnlockUI(); }

void Level::OnUnlockedCosmeticItemWasSkipped(EUnlockableItemType, int) {}

} // namespace Tarvo::Velorun
