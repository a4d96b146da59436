#pragma once

#include "src/progression/CarSkin.h"
#include "src/progression/DataBank.h"

namespace Tarvo::Velorun {

// Every CarSkin of the catalogue, from "Data/CarSkinsBank".
class CarSkinsBank : public DataBank<CarSkin> {
public:
    static constexpr const char* Path = "Data/CarSkinsBank";

    CarSkinsBank() : DataBank("carSkins", "CarSkin") {}
    static CarSkinsBank& Instance();
};

} // namespace Tarvo::Velorun
