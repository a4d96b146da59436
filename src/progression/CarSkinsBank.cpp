/*
 * Fetches the skin bank by handing its resource path to DataAssetInstance.
 */
#include "src/progression/CarSkinsBank.h"

#include "src/core/DataAssetInstance.h"

namespace Tarvo::Velorun {

CarSkinsBank& CarSkinsBank::Instance() { return DataAssetInstance<CarSkinsBank>::Get(Path); }

} // namespace Tarvo::Velorun
