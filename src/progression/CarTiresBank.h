#pragma once

#include "src/progression/CarTire.h"
#include "src/progression/DataBank.h"

namespace Tarvo::Velorun {

// Every CarTire of the catalogue, from "Data/CarTiresBank".
class CarTiresBank : public DataBank<CarTire> {
public:
    static constexpr const char* Path = "Data/CarTiresBank";

    CarTiresBank() : DataBank("carTires", "CarTire") {}
    static CarTiresBank& Instance();
};

} // namespace Tarvo::Velorun
