/*
 * Fetches the neon bank by handing its resource path to DataAssetInstance.
 */
#include "src/progression/CarNeonsBank.h"

#include "src/core/DataAssetInstance.h"

namespace Tarvo::Velorun {

CarNeonsBank& CarNeonsBank::Instance() { return DataAssetInstance<CarNeonsBank>::Get(Path); }

} // namespace Tarvo::Velorun
