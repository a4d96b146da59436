/*
 * Fetches the tire bank by handing its resource path to DataAssetInstance.
 */
#include "src/progression/CarTiresBank.h"

#include "src/core/DataAssetInstance.h"

namespace Tarvo::Velorun {

CarTiresBank& CarTiresBank::Instance() { return DataAssetInstance<CarTiresBank>::Get(Path); }

} // namespace Tarvo::Velorun
