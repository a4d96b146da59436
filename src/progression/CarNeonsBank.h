#pragma once

#include "src/progression/CarNeon.h"
#include "src/progression/DataBank.h"

namespace Tarvo::Velorun {

// Every CarNeon of the catalogue, from "Data/CarNeonsBank".
class CarNeonsBank : public DataBank<CarNeon> {
public:
    static constexpr const char* Path = "Data/CarNeonsBank";

    CarNeonsBank() : DataBank("carNeons", "CarNeon") {}
    static CarNeonsBank& Instance();
};

} // namespace Tarvo::Velorun
